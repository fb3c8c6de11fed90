// The flag the about dialog shows when the language folder holds none: three flags of the
// German-speaking countries side by side.
#pragma once

#include <windows.h>

inline constexpr int kBuiltInFlagWidth = 55;
inline constexpr int kBuiltInFlagHeight = 11;

// Draws the flag with its top left corner at (left, top). The two columns between the flags
// are left undrawn, so the background shows through them.
void DrawBuiltInFlag(HDC dc, int left, int top);

// The fonts a window's layout gives its controls.
#pragma once

#include <windows.h>

#include "platform/win32/win_handles.h"

// The character height of a font of `points` on the screen; 0 when the size rounds to none.
int FontHeightOfPoints(double points);

// A font of the face at the size in hundredths of a point, for the screen's resolution.
FontHandle CreateDesignFont(const wchar_t* face, int hundredthsOfPoint, int weight = FW_NORMAL,
                            bool underline = false);

// Gives every child window of `window` (the window itself not included) that font.
void SetFontOfChildren(HWND window, HFONT font);

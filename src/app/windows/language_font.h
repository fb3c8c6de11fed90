// The font of the active language on a window's controls.
#pragma once

#include <windows.h>

#include "app/windows/font_set.h"

// Sets the language's face, size and character set on every control of `window` that has a
// font; bold, italic and underline stay as they were. The new fonts go into `fonts`.
void ApplyLanguageFont(HWND window, FontSet& fonts);

// Sets face and size of one control's font, everything else kept.
void SetControlFace(HWND control, const wchar_t* face, double points, FontSet& fonts);

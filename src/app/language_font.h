// The font of the active language on a window's controls.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/win32/win_handles.h"

// The fonts that a window's controls use, one object per distinct font. The window keeps the
// set of its last pass; putting a new set in its place frees the fonts no control uses any more.
class FontSet {
public:
    // The font described by `font`, made on first use; null when the system refuses it.
    HFONT Get(const LOGFONTW& font);

private:
    struct Entry {
        LOGFONTW font;
        FontHandle handle;
    };
    std::vector<Entry> entries_;
};

// Sets the language's face, size and character set on every control of `window` that has a
// font; bold, italic and underline stay as they were. The new fonts go into `fonts`.
void ApplyLanguageFont(HWND window, FontSet& fonts);

// Sets face and size of one control's font, everything else kept.
void SetControlFace(HWND control, const wchar_t* face, double points, FontSet& fonts);

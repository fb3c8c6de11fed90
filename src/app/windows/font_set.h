// The fonts a window's controls use, one object per distinct font.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/win32/win_handles.h"

// A window keeps the set of its design fonts and the set of its last language pass; putting a
// new set in the place of the old frees the fonts no control uses any more.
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

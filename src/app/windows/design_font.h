// The fonts a window's layout gives its controls; the language's font pass then sets face,
// size and character set and keeps the rest.
#pragma once

#include <windows.h>

enum class DesignFont {
    None,       // a control that draws no text
    Normal,     // "Tahoma" 8.25
    Bold,       // the same, bold
    Link,       // the same, underlined
    Container,  // "MS Sans Serif" 8.25
    Report,     // "Courier New" 9, and any fixed-pitch face where that one is missing
};

// The character height of a font of `points` on the screen; 0 when the size rounds to none.
int FontHeightOfPoints(double points);

// The description of a design font at the screen's resolution.
LOGFONTW DesignLogFont(DesignFont font);

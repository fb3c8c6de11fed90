// Every window's controls come from one table of this form, in the order they are made.
#pragma once

#include <windows.h>

#include <span>

#include "app/windows/design_font.h"
#include "app/windows/font_set.h"
#include "app/windows/screen_scale.h"

// The window itself, as the parent of a control.
inline constexpr int kWindowItself = 0;

struct ControlRow {
    int id;
    int parent;              // kWindowItself, or the id of a container made before
    const wchar_t* className;
    DWORD style;             // WS_CHILD and WS_VISIBLE come with every control
    DWORD extendedStyle;
    TwipRect place;          // from the parent's top left corner
    DesignFont font;
    const char* captionKey;  // the language key of the caption; nullptr when it is not looked up
    const char* caption;     // the layout's caption, also the German default of captionKey
};

// Makes the table's controls in `window` at the screen's resolution, each with its design
// font from `fonts`. A control whose parent could not be made is left out.
void CreateControls(HWND window, std::span<const ControlRow> table, const ScreenScale& scale,
                    FontSet& fonts);

// The control of that id anywhere inside `window`; null when there is none.
HWND FindControl(HWND window, int id);

// The table's entry of that id; nullptr when it has none.
const ControlRow* FindControlRow(std::span<const ControlRow> table, int id);

// Sets every caption of the table that has a key to the active language's text, each on its
// own.
void ApplyCaptions(HWND window, std::span<const ControlRow> table);

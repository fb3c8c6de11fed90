// Menu items found by their command ID wherever they stand in a menu, so that a changed menu
// layout cannot set a caption on the wrong item.
#pragma once

#include <windows.h>

#include <string>

// Where the item of command `id` stands: its menu and its position there. Submenus (given an
// ID in the menu resource) are found like items.
struct MenuPlace {
    HMENU menu;
    UINT position;
};
bool FindMenuItem(HMENU menu, UINT id, MenuPlace& place);

// The submenu the item of command `id` opens; null when there is none.
HMENU SubmenuOf(HMENU menu, UINT id);

// Sets the item's text; false when no item has the command.
bool SetMenuItemText(HMENU menu, UINT id, const std::wstring& text);

// The text that shows an item's shortcut from the accelerator table ("Strg+O" with a German
// keyboard's name of the Ctrl key, "Alt+Left", "F5"); empty when the command has none.
std::wstring ShortcutText(HACCEL accelerators, UINT id);

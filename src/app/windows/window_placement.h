// Where the program's windows go when they load.
#pragma once

#include <windows.h>

// Centres the window's outer rectangle on the whole primary screen, not its work area.
void CenterOnScreen(HWND window);

// Moves the window down and to the right, a title bar's height at a time, while a shown window
// of its class (another copy of the program) stands at the same place, so that the two do not
// cover each other exactly. It goes no further than its right or lower edge can stay on the
// work area.
void CascadeFromOthers(HWND window);

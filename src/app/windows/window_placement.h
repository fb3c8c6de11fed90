// Where the program's windows go when they load.
#pragma once

#include <windows.h>

// Centres the window's outer rectangle on the whole primary screen, not its work area.
void CenterOnScreen(HWND window);

// The about dialog.
#pragma once

#include <windows.h>

// Shows the about dialog modally; returns when it has closed.
void ShowInfoDialog(HWND owner);

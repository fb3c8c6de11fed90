// The message loop of a modal window.
#pragma once

#include <windows.h>

// Disables `owner` and runs the messages until `dialog` is gone; `owner` is enabled again
// afterwards. A quit request ends the loop and is left for the main loop.
void RunModal(HWND owner, HWND dialog);

// The message loop of a modal window.
#pragma once

#include <windows.h>

// Disables `owner` and runs the messages until `dialog` is gone; `owner` is enabled again
// afterwards. A quit request ends the loop and is left for the main loop.
void RunModal(HWND owner, HWND dialog);

// Gives the owner back its input before the dialog goes, so that it gets the activation.
void CloseModal(HWND dialog);

// Creates the dialog anew, shows it and returns when it has closed.
template <typename Dialog>
void ShowModal(HWND owner) {
    Dialog dialog;
    const HWND window = dialog.Create(owner);
    if (window == nullptr) return;
    ShowWindow(window, SW_SHOW);
    RunModal(owner, window);
}

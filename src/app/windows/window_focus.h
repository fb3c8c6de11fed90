// The keyboard focus of a top-level window, kept as dialogs keep it: the control that had it
// when the window lost the activation gets it back when the window is active again.
#pragma once

#include <windows.h>

class FocusMemory {
public:
    // The control that gets the focus at the next activation (first the window's first one).
    void Remember(HWND control) { control_ = control; }

    // WM_ACTIVATE of `window`.
    void OnActivate(HWND window, WPARAM wParam);

private:
    HWND control_ = nullptr;
};

// The one window procedure of the program's windows. A window object is handed to
// CreateWindowExW as its creation parameter; WM_NCCREATE keeps it with the window, every
// later message goes to its HandleMessage, and after WM_NCDESTROY the two part.
#pragma once

#include <windows.h>

#include <exception>

template <typename Window>
LRESULT CALLBACK WindowThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created =
            static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    // No exception can pass through the system's code between here and the message loop: a
    // message whose handling failed gets the default handling, and the program goes on.
    try {
        result = self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception&) {
        result = DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
    }
    return result;
}

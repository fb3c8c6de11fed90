#include "app/windows/top_window.h"

#include <exception>

TopWindow::~TopWindow() {
    if (window_ != nullptr) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

HWND TopWindow::CreateTop(const TopWindowLayout& layout, HINSTANCE instance, HWND owner,
                          HMENU menu, HICON icon) {
    if (!RegisterWindowClass(instance, layout.className, Procedure, icon)) return nullptr;
    CreateTopWindow(layout, instance, owner, menu, this);
    return window_;
}

HINSTANCE TopWindow::InstanceOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
}

std::optional<LRESULT> TopWindow::OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

LRESULT CALLBACK TopWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created =
            static_cast<TopWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<TopWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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

LRESULT TopWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_ACTIVATE:
        focus_.OnActivate(window_, wParam);
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    }
    if (const std::optional<LRESULT> result = OnMessage(message, wParam, lParam)) return *result;
    return DefWindowProcW(window_, message, wParam, lParam);
}

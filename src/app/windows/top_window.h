// The base of the program's top-level windows. It registers the window's class, makes the
// window with the object as its creation parameter, hands every later message to the object
// (WM_NCCREATE keeps the two together, WM_NCDESTROY parts them) and handles what every window
// handles alike: creation, the focus at activation and commands. A window's own messages go
// to its OnMessage.
#pragma once

#include <windows.h>

#include <optional>

#include "app/windows/font_set.h"
#include "app/windows/window_class.h"
#include "app/windows/window_focus.h"

class TopWindow {
public:
    TopWindow(const TopWindow&) = delete;
    TopWindow& operator=(const TopWindow&) = delete;

    HWND Window() const { return window_; }

protected:
    TopWindow() = default;
    // A window that outlives its object gets the default handling from then on.
    ~TopWindow();

    // Registers the layout's class, with `icon`, and makes the window, not yet shown; null
    // on failure.
    HWND CreateTop(const TopWindowLayout& layout, HINSTANCE instance, HWND owner,
                   HMENU menu = nullptr, HICON icon = nullptr);
    static HINSTANCE InstanceOf(HWND window);

    // WM_CREATE: the controls and their texts; false makes the creation fail.
    virtual bool OnCreate() = 0;
    // WM_COMMAND of a menu item, shortcut or control.
    virtual void OnCommand(WORD id, WORD code) = 0;
    // The window's other messages; nothing where the default handling follows.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    FocusMemory focus_;
    FontSet designFonts_;
    FontSet languageFonts_;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
};

// The window classes and top-level windows of the program.
#pragma once

#include <windows.h>

// Registers a window class of this instance with the dialog colour as its background; true
// when the class is there, also when an earlier window registered it.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HICON icon = nullptr);

struct TopWindowLayout {
    const wchar_t* className;
    const wchar_t* title;
    DWORD style;
    DWORD extendedStyle;
    int widthTwips;
    int heightTwips;
    bool insideSize;  // the size is that of the inside, not of the outer window
};

// Makes a top-level window of that layout, sized at the screen's resolution and not yet shown;
// `self` goes to the window thunk. Null on failure.
HWND CreateTopWindow(const TopWindowLayout& layout, HINSTANCE instance, HWND owner, HMENU menu,
                     void* self);

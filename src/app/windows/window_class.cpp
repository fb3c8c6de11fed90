#include "app/windows/window_class.h"

#include "app/windows/screen_scale.h"

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(instance, name, &windowClass)) return true;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

HWND CreateTopWindow(const TopWindowLayout& layout, HINSTANCE instance, HWND owner, HMENU menu,
                     void* self) {
    const ScreenScale scale = CurrentScreenScale();
    RECT outer{0, 0, scale.X(layout.widthTwips), scale.Y(layout.heightTwips)};
    if (layout.insideSize)
        AdjustWindowRectEx(&outer, layout.style, menu != nullptr, layout.extendedStyle);
    return CreateWindowExW(layout.extendedStyle, layout.className, layout.title, layout.style,
                           CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                           outer.bottom - outer.top, owner, menu, instance, self);
}

#include "app/windows/screen_scale.h"

namespace {
constexpr int kDefaultDpi = 96;
}

ScreenScale CurrentScreenScale() {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return {kDefaultDpi, kDefaultDpi};
    ScreenScale scale{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    if (scale.dpiX <= 0) scale.dpiX = kDefaultDpi;
    if (scale.dpiY <= 0) scale.dpiY = kDefaultDpi;
    return scale;
}

void DeclareDpiAware() {
    using SetProcessDpiAwareFunction = BOOL(WINAPI*)();
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return;
    const auto declare = reinterpret_cast<SetProcessDpiAwareFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware")));
    if (declare != nullptr) declare();
}

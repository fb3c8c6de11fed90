#include "app/design_font.h"

FontHandle CreateDesignFont(const wchar_t* face, int hundredthsOfPoint) {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    LOGFONTW font{};
    font.lfHeight = -MulDiv(hundredthsOfPoint, dotsPerInch, 7200);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return FontHandle(CreateFontIndirectW(&font));
}

void SetFontOfChildren(HWND window, HFONT font) {
    EnumChildWindows(
        window,
        [](HWND child, LPARAM value) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(value), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font));
}

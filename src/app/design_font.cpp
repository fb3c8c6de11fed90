/*
 * Creates fonts from point sizes and hands them to a window's controls.
 */
#include "app/design_font.h"

#include <cmath>

int FontHeightOfPoints(double points) {
    const HDC screen = GetDC(nullptr);
    // With 96 dots per inch, 8.25 points give 8.25 * 96 / 72 = 11, returned as -11; 96 also stands
    // in when no screen context can be had.
    const int dotsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // Negative: the size of the characters, not of the cell.
    return -static_cast<int>(std::lround(points * dotsPerInch / 72.0));
}

FontHandle CreateDesignFont(const wchar_t* face, int hundredthsOfPoint, int weight,
                            bool underline) {
    LOGFONTW font{};
    font.lfHeight = FontHeightOfPoints(hundredthsOfPoint / 100.0);
    font.lfWeight = weight;
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    // A face name longer than 31 characters is cut to fit with its NUL.
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return FontHandle(CreateFontIndirectW(&font));
}

namespace {
BOOL CALLBACK SetFontOfChild(HWND child, LPARAM font) {
    SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    return TRUE;
}
}  // namespace

void SetFontOfChildren(HWND window, HFONT font) {
    // EnumChildWindows also reaches children of children.
    EnumChildWindows(window, SetFontOfChild, reinterpret_cast<LPARAM>(font));
}

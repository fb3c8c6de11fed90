#include "app/windows/builtin_flag.h"

namespace {

struct FlagArea {
    int left;
    int top;
    int width;
    int height;
    COLORREF color;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kAustrianRed = RGB(237, 41, 57);
constexpr COLORREF kGermanRed = RGB(221, 0, 0);
constexpr COLORREF kGold = RGB(255, 206, 0);
constexpr COLORREF kSwissRed = RGB(218, 41, 28);

// Each flag is 17 x 11 pixels: a one-pixel black frame around 15 x 9, then two free columns.
constexpr FlagArea kAreas[] = {
    {0, 0, 17, 11, kBlack},
    {1, 1, 15, 3, kAustrianRed},
    {1, 4, 15, 3, kWhite},
    {1, 7, 15, 3, kAustrianRed},
    // The black frame of the middle flag is also its top stripe.
    {19, 0, 17, 11, kBlack},
    {20, 4, 15, 3, kGermanRed},
    {20, 7, 15, 3, kGold},
    {38, 0, 17, 11, kBlack},
    {39, 1, 15, 9, kSwissRed},
    {45, 2, 3, 7, kWhite},
    {42, 4, 9, 3, kWhite},
};

}  // namespace

void DrawBuiltInFlag(HDC dc, int left, int top) {
    for (const FlagArea& area : kAreas) {
        const HBRUSH brush = CreateSolidBrush(area.color);
        if (brush == nullptr) continue;
        const RECT rect{left + area.left, top + area.top, left + area.left + area.width,
                        top + area.top + area.height};
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
}

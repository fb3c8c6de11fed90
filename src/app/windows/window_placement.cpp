#include "app/windows/window_placement.h"

namespace {

// The normal place of the window, in the coordinates every window's placement shares.
RECT NormalPlace(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

bool AnotherStandsAt(HWND window, const wchar_t* className, const RECT& place) {
    for (HWND other = FindWindowExW(nullptr, nullptr, className, nullptr); other != nullptr;
         other = FindWindowExW(nullptr, other, className, nullptr)) {
        if (other == window || !IsWindowVisible(other)) continue;
        const RECT otherPlace = NormalPlace(other);
        if (otherPlace.left == place.left && otherPlace.top == place.top) return true;
    }
    return false;
}

}  // namespace

void CenterOnScreen(HWND window) {
    RECT outer{};
    if (!GetWindowRect(window, &outer)) return;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(window, nullptr, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CascadeFromOthers(HWND window) {
    wchar_t className[256] = {};
    if (GetClassNameW(window, className, 256) == 0) return;
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT outer{};
    if (!GetWindowRect(window, &outer)) return;
    RECT place = NormalPlace(window);
    int moved = 0;
    while (AnotherStandsAt(window, className, place) &&
           outer.right + moved + step <= workArea.right &&
           outer.bottom + moved + step <= workArea.bottom) {
        moved += step;
        OffsetRect(&place, step, step);
    }
    if (moved > 0)
        SetWindowPos(window, nullptr, outer.left + moved, outer.top + moved, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

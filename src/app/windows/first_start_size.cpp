#include "app/windows/first_start_size.h"

#include <algorithm>

namespace {

int Fitted(int wanted, int design, int room) {
    const int most = room * 9 / 10;
    return std::min(std::max(wanted, design), std::max(most, 0));
}

}  // namespace

SIZE FirstStartSize(SIZE wanted, SIZE design, SIZE workArea) {
    return {Fitted(wanted.cx, design.cx, workArea.cx), Fitted(wanted.cy, design.cy, workArea.cy)};
}

SIZE PrimaryWorkArea() {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return {area.right - area.left, area.bottom - area.top};
}

#include "app/preview/picture_orientation.h"

#include <cstddef>

namespace {

// Where a pixel of the seen picture comes from: across and down are swapped when the code
// turns the picture on its side, and each is counted from the far edge when it is mirrored.
struct Turn {
    bool sideways;
    bool fromRight;   // the stored column counts from the right
    bool fromBottom;  // the stored row counts from the bottom
};

constexpr Turn kTurns[] = {
    {false, false, false},  // 1 normal
    {false, true, false},   // 2 mirrored left to right
    {false, true, true},    // 3 turned by 180 degrees
    {false, false, true},   // 4 mirrored top to bottom
    {true, false, false},   // 5 mirrored, turned by 270 degrees clockwise
    {true, false, true},    // 6 turned by 90 degrees clockwise
    {true, true, true},     // 7 mirrored, turned by 90 degrees clockwise
    {true, true, false},    // 8 turned by 270 degrees clockwise
};

const Turn* TurnOf(std::optional<std::int32_t> orientation) {
    if (!orientation || *orientation < 2 || *orientation > 8) return nullptr;
    return &kTurns[*orientation - 1];
}

}  // namespace

bool TurnsSideways(std::optional<std::int32_t> orientation) {
    const Turn* turn = TurnOf(orientation);
    return turn != nullptr && turn->sideways;
}

PicturePixels Oriented(PicturePixels picture, std::optional<std::int32_t> orientation) {
    const Turn* turn = TurnOf(orientation);
    if (turn == nullptr) return picture;
    const int width = picture.size.width;
    const int height = picture.size.height;
    PicturePixels seen;
    seen.size = turn->sideways ? PixelSize{height, width} : picture.size;
    seen.pixels.resize(picture.pixels.size());
    for (int y = 0; y < seen.size.height; ++y) {
        for (int x = 0; x < seen.size.width; ++x) {
            // Turned on its side, a seen row is a stored column.
            int column = turn->sideways ? y : x;
            int row = turn->sideways ? x : y;
            if (turn->fromRight) column = width - 1 - column;
            if (turn->fromBottom) row = height - 1 - row;
            seen.pixels[static_cast<std::size_t>(y) * seen.size.width + x] =
                picture.pixels[static_cast<std::size_t>(row) * width + column];
        }
    }
    return seen;
}

/*
 * Works out the sizes at which a picture is decoded and shown, and blends premultiplied pixels
 * onto a background.
 */
#include "app/preview/picture_pixels.h"

#include <algorithm>

namespace {

// part * numerator / denominator rounded, at least 1.
int Scaled(int part, int numerator, int denominator) {
    // The 64-bit product cannot overflow for two ints; adding half the denominator rounds to
    // nearest.
    const std::int64_t product = static_cast<std::int64_t>(part) * numerator;
    return static_cast<int>(std::max<std::int64_t>(1, (product + denominator / 2) / denominator));
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

}  // namespace

PixelSize FitInside(PixelSize picture, PixelSize box) {
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0) return {};
    // Compared as cross products: the box is relatively wider than the picture, or not.
    const bool heightLimits = static_cast<std::int64_t>(picture.width) * box.height <=
                              static_cast<std::int64_t>(picture.height) * box.width;
    // A 4000 x 3000 picture in a 300 x 300 box goes to the second return: width 300, height
    // (900,000 + 2,000) / 4,000 = 225.
    if (heightLimits)
        return {std::min(box.width, Scaled(picture.width, box.height, picture.height)), box.height};
    return {box.width, std::min(box.height, Scaled(picture.height, box.width, picture.width))};
}

PixelSize ShrunkToFit(PixelSize picture, PixelSize box) {
    if (picture.width > 0 && picture.height > 0 && picture.width <= box.width &&
        picture.height <= box.height)
        return picture;
    return FitInside(picture, box);
}

PixelSize ShownSize(PixelSize picture, PixelSize box) {
    constexpr int kMostEnlarged = 2;
    if (picture.width <= 0 || picture.height <= 0) return {};
    // A 160 x 120 picture in a 1000 x 600 box is fitted into 320 x 240 instead.
    return FitInside(picture, {std::min(box.width, kMostEnlarged * picture.width),
                               std::min(box.height, kMostEnlarged * picture.height)});
}

void LayOver(PicturePixels& picture, std::uint32_t background) {
    for (std::uint32_t& pixel : picture.pixels) {
        const std::uint32_t alpha = Channel(pixel, 24);
        std::uint32_t laid = 0xFF000000;
        for (const int shift : {0, 8, 16}) {
            // The pixel's colour already contains its alpha, so only the background is weighted:
            // alpha 128, colour 64 and background 240 give 64 + (30,480 + 127) / 255 = 184.
            const std::uint32_t over = Channel(background, shift) * (255 - alpha);
            laid |= std::min<std::uint32_t>(255, Channel(pixel, shift) + (over + 127) / 255)
                    << shift;
        }
        pixel = laid;
    }
}

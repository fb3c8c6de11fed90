#include "app/preview/picture_orientation.h"
#include "app/preview/picture_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

TEST(PictureSize, FitsInsideWithItsAspectKept) {
    const struct {
        PixelSize picture;
        PixelSize box;
        PixelSize fitted;
        PixelSize shrunk;
    } cases[] = {
        {{160, 120}, {400, 600}, {400, 300}, {160, 120}},      // wide picture, tall box
        {{120, 160}, {400, 600}, {400, 533}, {120, 160}},      // tall picture
        {{8000, 8000}, {640, 1080}, {640, 640}, {640, 640}},   // the box's width limits
        {{6000, 4000}, {1920, 1080}, {1620, 1080}, {1620, 1080}},
        {{400, 300}, {400, 300}, {400, 300}, {400, 300}},      // exactly the box
        {{10000, 1}, {100, 100}, {100, 1}, {100, 1}},          // never less than a pixel
        {{1, 10000}, {100, 100}, {1, 100}, {1, 100}},
        {{0, 10}, {100, 100}, {0, 0}, {0, 0}},                 // no picture
        {{10, 10}, {0, 100}, {0, 0}, {0, 0}},                  // no box
        {{65535, 65535}, {65535, 65535}, {65535, 65535}, {65535, 65535}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width << "x" << c.picture.height << " in "
                                        << c.box.width << "x" << c.box.height);
        const PixelSize fitted = FitInside(c.picture, c.box);
        EXPECT_EQ(fitted.width, c.fitted.width);
        EXPECT_EQ(fitted.height, c.fitted.height);
        const PixelSize shrunk = ShrunkToFit(c.picture, c.box);
        EXPECT_EQ(shrunk.width, c.shrunk.width);
        EXPECT_EQ(shrunk.height, c.shrunk.height);
    }
}

TEST(PicturePixels, LaidOverTheBackgroundBecomeOpaque) {
    // Premultiplied: opaque red, half-transparent green, fully transparent.
    PicturePixels picture{{3, 1}, {0xFFFF0000, 0x80008000, 0x00000000}};
    LayOver(picture, 0x00FFFFFF);
    EXPECT_EQ(picture.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(picture.pixels[1], 0xFF7FFF7Fu);
    EXPECT_EQ(picture.pixels[2], 0xFFFFFFFFu);
}

// A picture of 3 x 2 pixels numbered by place: 1 2 3 / 4 5 6.
PicturePixels Numbered() { return {{3, 2}, {1, 2, 3, 4, 5, 6}}; }

TEST(PictureOrientation, TurnsAndMirrorsAsTheCodeSays) {
    const struct {
        std::optional<std::int32_t> code;
        PixelSize size;
        std::vector<std::uint32_t> seen;
    } cases[] = {
        {std::nullopt, {3, 2}, {1, 2, 3, 4, 5, 6}},
        {1, {3, 2}, {1, 2, 3, 4, 5, 6}},
        {2, {3, 2}, {3, 2, 1, 6, 5, 4}},     // mirrored left to right
        {3, {3, 2}, {6, 5, 4, 3, 2, 1}},     // turned by 180 degrees
        {4, {3, 2}, {4, 5, 6, 1, 2, 3}},     // mirrored top to bottom
        {5, {2, 3}, {1, 4, 2, 5, 3, 6}},     // mirrored along the diagonal
        {6, {2, 3}, {4, 1, 5, 2, 6, 3}},     // turned by 90 degrees clockwise
        {7, {2, 3}, {6, 3, 5, 2, 4, 1}},     // mirrored along the other diagonal
        {8, {2, 3}, {3, 6, 2, 5, 1, 4}},     // turned by 270 degrees clockwise
        {0, {3, 2}, {1, 2, 3, 4, 5, 6}},     // unknown codes leave the picture
        {9, {3, 2}, {1, 2, 3, 4, 5, 6}},
        {-6, {3, 2}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code ? *c.code : -1000);
        const PicturePixels seen = Oriented(Numbered(), c.code);
        EXPECT_EQ(seen.size, c.size);
        EXPECT_EQ(seen.pixels, c.seen);
        EXPECT_EQ(TurnsSideways(c.code), c.size.width == 2);
    }
}

}  // namespace

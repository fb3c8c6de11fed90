// A decoded picture as the preview pane keeps and draws it.
#pragma once

#include <cstdint>
#include <vector>

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Pixels row by row from the top, each 0xAARRGGBB: in memory blue, green, red, alpha, as a
// 32-bit DIB holds them. The colours are premultiplied by alpha.
struct PicturePixels {
    PixelSize size;
    std::vector<std::uint32_t> pixels;
};

// The size of `picture` scaled to fill `box` in one direction, aspect kept, at least one
// pixel each way; larger or smaller. Nothing (0 x 0) for an empty picture or box.
PixelSize FitInside(PixelSize picture, PixelSize box);

// The same, but a picture that fits already keeps its size.
PixelSize ShrunkToFit(PixelSize picture, PixelSize box);

// The size the pane shows `picture` at in `box`: fitted inside, but never more than twice its
// own size, so that a small thumbnail is not blown up into a blur.
PixelSize ShownSize(PixelSize picture, PixelSize box);

// Lays the picture over an opaque background colour (0x00RRGGBB): every pixel becomes opaque.
void LayOver(PicturePixels& picture, std::uint32_t background);

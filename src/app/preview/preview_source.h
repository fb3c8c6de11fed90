// What the preview pane shows of an opened file, and how it is decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/preview/picture_pixels.h"
#include "container/container_kind.h"
#include "metadata/picture_info.h"

struct PreviewSource {
    std::string path;
    // The EXIF thumbnail's place in the file; 0 bytes when the file has none.
    std::int64_t thumbnailPosition = 0;
    std::int64_t thumbnailLength = 0;
    std::optional<std::int32_t> orientation{};
    // The container's own boxes turn the picture, and its decoder applies them (HEIF and
    // AVIF): the orientation code then only turns the thumbnail.
    bool decoderTurnsPicture = false;
};

// The preview of the file at `path`, whose report left `info`, read as `container` (nothing
// when the file did not open).
PreviewSource PreviewSourceOf(const std::string& path, const PictureInfo& info,
                              std::optional<ContainerKind> container);

// The thumbnail when it decodes, else the picture itself; shrunk to fit inside `box` as it is
// seen, then turned and mirrored as the orientation says. Nothing when neither decodes. COM
// must be set up on the thread.
std::optional<PicturePixels> DecodePreview(const PreviewSource& source, PixelSize box);

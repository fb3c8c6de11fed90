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
    // The place in the file of the largest JPEG picture it carries (a raw file's preview, the
    // EXIF thumbnail); 0 bytes when it has none.
    std::int64_t previewPosition = 0;
    std::int64_t previewLength = 0;
    std::optional<std::int32_t> orientation{};
    // The container's own boxes turn the picture, and its decoder applies them (HEIF and
    // AVIF): the orientation code then only turns the carried picture.
    bool decoderTurnsPicture = false;
};

// The preview of the file at `path`, whose report left `info`, read as `container` (nothing
// when the file did not open).
PreviewSource PreviewSourceOf(const std::string& path, const PictureInfo& info,
                              std::optional<ContainerKind> container);

// The carried JPEG picture when it decodes, else the picture itself (through whichever of the
// system's decoders takes it: HEIC and AVIF where one is installed); shrunk to fit inside `box`
// as it is seen, then turned and mirrored as the orientation says. Nothing when neither
// decodes. COM must be set up on the thread.
std::optional<PicturePixels> DecodePreview(const PreviewSource& source, PixelSize box);

#include "app/preview/preview_source.h"

#include "app/preview/picture_bytes.h"
#include "app/preview/picture_decoder.h"
#include "app/preview/picture_orientation.h"

namespace {

// The picture in `bytes`, shrunk to fit inside `box` as it is seen and then turned.
std::optional<PicturePixels> DecodeTurned(const std::optional<std::string>& bytes, PixelSize box,
                                          std::optional<std::int32_t> orientation) {
    if (!bytes) return std::nullopt;
    // The stored picture lies on its side when the orientation turns it.
    const PixelSize stored = TurnsSideways(orientation) ? PixelSize{box.height, box.width} : box;
    std::optional<PicturePixels> picture = DecodePicture(*bytes, stored);
    if (!picture) return std::nullopt;
    return Oriented(std::move(*picture), orientation);
}

}  // namespace

PreviewSource PreviewSourceOf(const std::string& path, const PictureInfo& info,
                              std::optional<ContainerKind> container) {
    return {path, info.ThumbnailPosition, info.ThumbnailLength, info.Orientation,
            container == ContainerKind::Heif};
}

std::optional<PicturePixels> DecodePreview(const PreviewSource& source, PixelSize box) {
    if (source.thumbnailLength > 0) {
        if (auto thumbnail = DecodeTurned(
                ReadPictureBytes(source.path, source.thumbnailPosition, source.thumbnailLength),
                box, source.orientation))
            return thumbnail;
    }
    // A thumbnail that is no picture, or that the file no longer holds, gives way to the
    // picture itself.
    return DecodeTurned(ReadPictureFile(source.path), box,
                        source.decoderTurnsPicture ? std::nullopt : source.orientation);
}

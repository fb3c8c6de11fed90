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
    return {path, info.PreviewPosition, info.PreviewLength, info.Orientation,
            container == ContainerKind::Heif};
}

std::optional<PicturePixels> DecodePreview(const PreviewSource& source, PixelSize box) {
    if (source.previewLength > 0) {
        if (auto preview = DecodeTurned(
                ReadPictureBytes(source.path, source.previewPosition, source.previewLength),
                box, source.orientation))
            return preview;
    }
    // A carried picture that does not decode, or that the file no longer holds, gives way to
    // the picture itself.
    return DecodeTurned(ReadPictureFile(source.path), box,
                        source.decoderTurnsPicture ? std::nullopt : source.orientation);
}

// Fujifilm RAF: the JPEG picture whose place the header gives, and the EXIF block in it.
#include <optional>

#include "container/byte_fields.h"
#include "container/format_finders.h"
#include "container/jpeg_segments.h"

namespace {

// Behind the header's texts: the JPEG picture's offset and length, big-endian.
constexpr std::int64_t kJpegPlaceAt = 84;
constexpr std::int64_t kJpegPlaceLength = 8;

// The JPEG picture; nothing when the header gives it no bytes. Fails when the header is cut
// short or the picture does not lie in the file.
std::optional<FileRange> RafJpeg(ByteSource& file) {
    const std::string_view place = file.View(kJpegPlaceAt, kJpegPlaceLength);
    const FileRange jpeg{static_cast<std::int64_t>(BigEndianNumber(place.substr(0, 4))),
                         static_cast<std::int64_t>(BigEndianNumber(place.substr(4, 4)))};
    if (jpeg.length == 0) return std::nullopt;
    if (!RangeInside(jpeg.offset, jpeg.length, file.Size())) throw ReadFailure{};
    return jpeg;
}

}  // namespace

std::vector<TiffBlock> FindRafExif(ByteSource& file) {
    const std::optional<FileRange> jpeg = RafJpeg(file);
    if (!jpeg) return {};
    return FindEmbeddedJpegExif(file, *jpeg);
}

std::vector<FileRange> FindRafPictures(ByteSource& file) {
    const std::optional<FileRange> jpeg = RafJpeg(file);
    if (!jpeg) return {};
    return {*jpeg};
}

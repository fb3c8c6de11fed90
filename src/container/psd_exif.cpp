// Photoshop PSD and PSB: the image resources EXIF data 1 (0x0422) and the JPEG thumbnail
// (0x040C) in the resources section behind the header and the colour mode data.
#include <optional>

#include "container/field_reader.h"
#include "container/format_finders.h"
#include "container/image_resources.h"

namespace {

constexpr std::int64_t kHeaderLength = 26;
constexpr std::uint64_t kExifResource = 0x0422;
constexpr std::uint64_t kThumbnailResource = 0x040C;
// Ahead of the thumbnail's JPEG data: its format, sizes, bits per pixel and planes.
constexpr std::int64_t kThumbnailHeaderLength = 28;
constexpr std::uint64_t kJpegThumbnail = 1;

// The data of the first resource with the ID; nothing when the section has none.
std::optional<FileRange> FindResource(ByteSource& file, std::uint64_t id) {
    return FindImageResource(file, FindPsdResourceSection(file), id);
}

}  // namespace

FileRange FindPsdResourceSection(ByteSource& file) {
    FieldReader header(file, kHeaderLength, file.Size());
    header.Skip(static_cast<std::int64_t>(header.Number(4)));  // the colour mode data
    const auto sectionLength = static_cast<std::int64_t>(header.Number(4));
    if (sectionLength > header.Left()) throw ReadFailure{};
    return {header.Position(), sectionLength};
}

std::vector<TiffBlock> FindPsdExif(ByteSource& file) {
    const std::optional<FileRange> exif = FindResource(file, kExifResource);
    if (!exif) return {};
    return {{BlockRole::FirstDirectory, {*exif}}};
}

std::vector<FileRange> FindPsdPictures(ByteSource& file) {
    const std::optional<FileRange> thumbnail = FindResource(file, kThumbnailResource);
    if (!thumbnail || thumbnail->length <= kThumbnailHeaderLength) return {};
    FieldReader fields(file, thumbnail->offset, thumbnail->offset + thumbnail->length);
    if (fields.Number(4) != kJpegThumbnail) return {};
    return {{thumbnail->offset + kThumbnailHeaderLength,
             thumbnail->length - kThumbnailHeaderLength}};
}

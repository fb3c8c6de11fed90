// Photoshop PSD and PSB: the image resources EXIF data 1 (0x0422) and the JPEG thumbnail
// (0x040C) in the resources section behind the header and the colour mode data.
#include <algorithm>
#include <optional>
#include <string_view>

#include "container/field_reader.h"
#include "container/format_finders.h"

namespace {

constexpr std::int64_t kHeaderLength = 26;
constexpr int kMaxResources = 4096;
constexpr std::uint64_t kExifResource = 0x0422;
constexpr std::uint64_t kThumbnailResource = 0x040C;
// Ahead of the thumbnail's JPEG data: its format, sizes, bits per pixel and planes.
constexpr std::int64_t kThumbnailHeaderLength = 28;
constexpr std::uint64_t kJpegThumbnail = 1;

// The signatures resource blocks start with: Photoshop's and those of other programs.
constexpr std::string_view kSignatures[] = {"8BIM", "MeSa", "PHUT", "AgHg", "DCSR"};

// The data of the first resource with the ID; nothing when the section has none.
std::optional<FileRange> FindResource(ByteSource& file, std::uint64_t id) {
    FieldReader header(file, kHeaderLength, file.Size());
    header.Skip(static_cast<std::int64_t>(header.Number(4)));  // the colour mode data
    const auto sectionLength = static_cast<std::int64_t>(header.Number(4));
    if (sectionLength > header.Left()) throw ReadFailure{};
    FieldReader fields(file, header.Position(), header.Position() + sectionLength);
    for (int seen = 0; fields.Left() > 0; ++seen) {
        if (seen == kMaxResources) throw ReadFailure{};
        const std::string signature = fields.Bytes(4);
        if (std::find(std::begin(kSignatures), std::end(kSignatures), signature) ==
            std::end(kSignatures)) {
            throw ReadFailure{};
        }
        const std::uint64_t resource = fields.Number(2);
        // The name: a length byte and its characters, padded to an even length.
        const auto nameLength = static_cast<std::int64_t>(fields.Number(1));
        fields.Skip(nameLength + (nameLength % 2 == 0 ? 1 : 0));
        const auto length = static_cast<std::int64_t>(fields.Number(4));
        if (length > fields.Left()) throw ReadFailure{};
        if (resource == id) return FileRange{fields.Position(), length};
        fields.Skip(std::min(fields.Left(), length + length % 2));
    }
    return std::nullopt;
}

}  // namespace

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

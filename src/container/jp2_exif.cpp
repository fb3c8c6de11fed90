// JPEG 2000: the uuid box that holds the Exif data, with or without "Exif\0\0" ahead of it.
#include <optional>
#include <string_view>

#include "container/format_finders.h"
#include "container/iso_boxes.h"

std::vector<TiffBlock> FindJp2Exif(ByteSource& file) {
    constexpr std::string_view kExifUuid = "JpgTiffExif->JP2";
    const std::optional<Box> exif = FindBox(file, {0, file.Size()}, "uuid", kExifUuid);
    if (!exif) return {};
    return {BlockAfterExifIdentifier(file, {exif->content, exif->end - exif->content})};
}

// JPEG XL in its box form: the Exif box. A Brotli-compressed box (brob) is not unpacked, so
// its EXIF data stays unread; nor does the bare code stream hold any.
#include <optional>

#include "container/field_reader.h"
#include "container/format_finders.h"
#include "container/iso_boxes.h"

std::vector<TiffBlock> FindJxlExif(ByteSource& file) {
    // The bare code stream, without boxes, holds no EXIF data.
    if (file.Read(0, 2) == "\xFF\x0A") return {};
    const std::optional<Box> exif = FindBox(file, {0, file.Size()}, "Exif");
    if (!exif) return {};
    // The box starts with the offset of the TIFF header from the end of that field.
    FieldReader fields(file, exif->content, exif->end);
    const auto headerOffset = static_cast<std::int64_t>(fields.Number(4));
    fields.Skip(headerOffset);
    return {{BlockRole::FirstDirectory, {{fields.Position(), fields.Left()}}}};
}

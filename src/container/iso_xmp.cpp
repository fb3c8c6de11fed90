// ISO base media files: XMP as a HEIF item of type "mime" with the content type
// "application/rdf+xml", or in the top-level "uuid" box of XMP (CR3).
#include <optional>
#include <string_view>

#include "container/format_finders.h"
#include "container/iso_boxes.h"

std::optional<PacketPlace> FindHeifXmp(ByteSource& file) {
    std::optional<std::vector<FileRange>> pieces =
        FindHeifItemPieces(file, {"mime", "application/rdf+xml"});
    if (!pieces) return std::nullopt;
    return PacketPlace{std::move(*pieces), false};
}

std::optional<PacketPlace> FindUuidBoxXmp(ByteSource& file) {
    constexpr std::string_view kXmpUuid{
        "\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC", 16};
    const std::optional<Box> box = FindBox(file, {0, file.Size()}, "uuid", kXmpUuid);
    if (!box) return std::nullopt;
    return PacketPlace{{{box->content, box->end - box->content}}, false};
}

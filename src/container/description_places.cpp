/*
 * Keeps finding a packet apart from reading it: FindDescriptionPlaces fills in only the XMP place,
 * ReadPacket fetches and inflates the bytes of a place, and JoinExtendedXmp rebuilds an extension
 * from its pieces.
 */
#include "container/description_places.h"

#include <algorithm>

#include "container/format_finders.h"
#include "container/zlib_stream.h"

DescriptionPlaces FindDescriptionPlaces(ByteSource& file, ContainerKind kind) {
    DescriptionPlaces places;
    switch (kind) {
    case ContainerKind::Heif: places.xmp = FindHeifXmp(file); break;
    case ContainerKind::Cr3: places.xmp = FindUuidBoxXmp(file); break;
    case ContainerKind::Png: places.xmp = FindPngXmp(file); break;
    case ContainerKind::Webp: places.xmp = FindWebpXmp(file); break;
    case ContainerKind::Jpeg:
    case ContainerKind::Tiff: break;
    }
    return places;
}

std::optional<std::string> ReadPacket(ByteSource& file, const PacketPlace& place) {
    // The stored size is checked before the first read; inflating gets the same limit again, since
    // a small stream can grow far beyond its own size.
    if (TotalLength(place.pieces) > kMaxPacketLength) return std::nullopt;
    std::string bytes;
    for (const FileRange& piece : place.pieces) bytes += file.View(piece.offset, piece.length);
    if (!place.deflated) return bytes;
    return InflateZlib(bytes, static_cast<std::size_t>(kMaxPacketLength));
}

std::optional<std::string> JoinExtendedXmp(ByteSource& file,
                                           const std::vector<ExtendedXmpPiece>& pieces,
                                           std::string_view guid) {
    std::vector<const ExtendedXmpPiece*> own;
    for (const ExtendedXmpPiece& piece : pieces) {
        if (piece.guid == guid) own.push_back(&piece);
    }
    if (own.empty()) return std::nullopt;
    const std::uint32_t fullLength = own.front()->fullLength;
    if (fullLength > kMaxPacketLength) return std::nullopt;
    // In offset order a single pass can append the pieces and check them.
    std::sort(own.begin(), own.end(), [](const ExtendedXmpPiece* a, const ExtendedXmpPiece* b) {
        return a->offset < b->offset;
    });
    std::string extension;
    extension.reserve(fullLength);
    for (const ExtendedXmpPiece* piece : own) {
        // Each piece must start where the last one ended: after 100 bytes only offset 100 passes,
        // a higher one being a gap and a lower one an overlap. The bytes so far never exceed
        // fullLength, so the unsigned subtraction cannot wrap.
        if (piece->fullLength != fullLength || piece->offset != extension.size() ||
            piece->data.length > fullLength - piece->offset) {
            return std::nullopt;
        }
        extension += file.View(piece->data.offset, piece->data.length);
    }
    // Catches a missing last piece, which leaves no gap for the loop to notice.
    if (extension.size() != fullLength) return std::nullopt;
    return extension;
}

// Where a file keeps its descriptive metadata: the XMP packet, a JPEG file's extended XMP
// and the IPTC block. The finders give places; the bytes are read in one place, never more
// than kMaxPacketLength of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/block_byte_source.h"
#include "container/container_kind.h"
#include "metadata/byte_source.h"

// A larger packet or block is not read: photo managers write a few KiB, with a thumbnail or
// an edit history a few hundred.
inline constexpr std::int64_t kMaxPacketLength = 16 * 1024 * 1024;

// The bytes of a packet or block: its pieces in the file one after another, a zlib stream
// when `deflated` (PNG's compressed iTXt).
struct PacketPlace {
    std::vector<FileRange> pieces;
    bool deflated = false;

    bool operator==(const PacketPlace&) const = default;
};

// One piece of a JPEG file's extended XMP: the GUID of the extension (32 hex digits), the
// extension's full length and the piece's offset in it, and where its bytes lie.
struct ExtendedXmpPiece {
    std::string guid;
    std::uint32_t fullLength = 0;
    std::uint32_t offset = 0;
    FileRange data;

    bool operator==(const ExtendedXmpPiece&) const = default;
};

struct DescriptionPlaces {
    std::optional<PacketPlace> xmp;
    std::vector<ExtendedXmpPiece> extendedXmp;
    std::optional<PacketPlace> iptc;  // IPTC IIM datasets
};

// The places of a file of the given kind: PNG's iTXt "XML:com.adobe.xmp", WebP's "XMP "
// chunk, a HEIF item of type "mime" with the content type "application/rdf+xml", the XMP
// "uuid" box of a CR3 file. None for JPEG (its segments give them) and TIFF (its first
// directory's entries do). Throws ReadFailure on framing that cannot be read.
DescriptionPlaces FindDescriptionPlaces(ByteSource& file, ContainerKind kind);

// The bytes at the place; nothing when there are more than kMaxPacketLength (for a zlib
// stream: before or after inflating) or the stream is broken. Throws ReadFailure when a piece
// lies outside the file.
std::optional<std::string> ReadPacket(ByteSource& file, const PacketPlace& place);

// The extension with the GUID, its pieces put together by their offsets in whatever order
// the file holds them. Nothing when no piece has the GUID, when its pieces disagree on the
// full length, leave a gap or overlap, or when the full length is over kMaxPacketLength.
std::optional<std::string> JoinExtendedXmp(ByteSource& file,
                                           const std::vector<ExtendedXmpPiece>& pieces,
                                           std::string_view guid);

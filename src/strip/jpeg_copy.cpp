// JPEG: segments are kept, dropped or rewritten whole; the scans and whatever follows the
// picture are copied as they stand.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "container/byte_fields.h"
#include "container/jpeg_layout.h"
#include "strip/container_copies.h"
#include "strip/exif_essentials.h"
#include "strip/exif_location.h"
#include "strip/xmp_location.h"

namespace {

constexpr unsigned char kApp0 = 0xE0;
constexpr unsigned char kApp1 = 0xE1;
constexpr unsigned char kApp2 = 0xE2;
constexpr unsigned char kApp14 = 0xEE;
constexpr unsigned char kApp15 = 0xEF;
constexpr unsigned char kComment = 0xFE;

constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};
constexpr std::string_view kJfifIdentifier{"JFIF\0", 5};
constexpr std::string_view kIccIdentifier{"ICC_PROFILE\0", 12};
constexpr std::string_view kMpfIdentifier{"MPF\0", 4};
constexpr std::string_view kAdobeIdentifier{"Adobe", 5};
constexpr std::string_view kXmpIdentifier{"http://ns.adobe.com/xap/1.0/\0", 29};
// Extended XMP: the identifier, the extension's GUID (32 hex digits), its full length and
// the piece's offset in it.
constexpr std::string_view kExtendedXmpIdentifier{"http://ns.adobe.com/xmp/extension/\0", 35};
constexpr std::size_t kGuidLength = 32;
constexpr std::size_t kPieceOffsetAt = kExtendedXmpIdentifier.size() + kGuidLength + 4;
constexpr std::size_t kExtendedXmpHeaderLength = kPieceOffsetAt + 4;
// The namespace of a gain map's XMP, which a HDR picture's main XMP names too.
constexpr std::string_view kGainMapNamespace = "http://ns.adobe.com/hdr-gain-map/1.0/";

// The JFIF header up to its thumbnail's width and height: a thumbnail is dropped.
constexpr std::int64_t kJfifHeaderLength = 14;

std::string_view DataOf(ByteSource& photo, const JpegSegment& segment) {
    return photo.View(segment.data.offset, segment.data.length);
}

bool Holds(std::string_view data, std::string_view identifier) {
    return data.substr(0, identifier.size()) == identifier;
}

std::string Segment(unsigned char marker, std::string_view data) {
    const std::size_t length = data.size() + 2;
    std::string bytes{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                      static_cast<char>(length & 0xFF)};
    return bytes += data;
}

bool IsMetadataMarker(unsigned char marker) {
    return (marker >= kApp0 && marker <= kApp15) || marker == kComment;
}

// What a copy without metadata keeps of a segment: the segment as it is, a new form of it, or
// nothing.
enum class Keep { Whole, Rewritten, Nothing };
struct Kept {
    Keep keep = Keep::Whole;
    std::string bytes;
};

Kept KeptOfSegment(ByteSource& photo, const JpegSegment& segment, bool gainMap) {
    if (!IsMetadataMarker(segment.marker)) return {};
    const std::string_view data = DataOf(photo, segment);
    switch (segment.marker) {
    case kApp0:
        if (!Holds(data, kJfifIdentifier) || data.size() < kJfifHeaderLength) break;
        if (data[12] == 0 && data[13] == 0) return {};
        return {Keep::Rewritten,
                Segment(kApp0, std::string(data.substr(0, 12)) + std::string(2, '\0'))};
    case kApp1:
        if (Holds(data, kExifIdentifier)) {
            const std::optional<std::string> essential = EssentialExif(data.substr(6));
            if (!essential) break;
            return {Keep::Rewritten, Segment(kApp1, std::string(kExifIdentifier) + *essential)};
        }
        if (gainMap && Holds(data, kXmpIdentifier) && data.find(kGainMapNamespace) != data.npos) {
            return {};
        }
        break;
    case kApp2:
        if (Holds(data, kIccIdentifier) || Holds(data, kMpfIdentifier)) return {};
        break;
    case kApp14:
        if (Holds(data, kAdobeIdentifier)) return {};  // how the colours are coded
        break;
    default: break;
    }
    return {Keep::Nothing, {}};
}

void PlanWithoutMetadata(ByteSource& photo, const JpegLayout& layout, CopyEdits& edits) {
    std::optional<std::int64_t> mpfAt;
    for (const JpegSegment& segment : layout.segments) {
        if (segment.marker == kApp2 && Holds(DataOf(photo, segment), kMpfIdentifier)) {
            mpfAt = segment.whole.offset;
            break;
        }
    }
    for (const JpegSegment& segment : layout.segments) {
        Kept kept = KeptOfSegment(photo, segment, mpfAt.has_value());
        if (kept.keep == Keep::Whole) continue;
        // The pictures behind the main one are found by offsets from the MPF segment.
        if (mpfAt && segment.whole.offset > *mpfAt) {
            throw StripFailure{"metadata behind the index of the further pictures cannot be "
                               "removed without moving them"};
        }
        edits.Replace(segment.whole, std::move(kept.bytes));
    }
    const std::int64_t pictureEnd = layout.picture.offset + layout.picture.length;
    // Bytes behind the picture are further pictures listed by the MPF segment (a gain map,
    // previews), or else metadata that some phones append.
    if (!mpfAt && pictureEnd < photo.Size()) {
        edits.Remove({pictureEnd, photo.Size() - pictureEnd});
    }
}

struct ExtendedPiece {
    std::uint32_t offset;
    FileRange data;
};

// An extension of the XMP packet is one packet cut into pieces: they are put together by their
// offsets, blanked as one, and each piece takes back its part.
void BlankExtendedXmp(ByteSource& photo, std::vector<ExtendedPiece> pieces, CopyEdits& edits) {
    std::sort(pieces.begin(), pieces.end(), [](const ExtendedPiece& one, const ExtendedPiece& other) {
        return one.offset < other.offset;
    });
    std::string packet;
    for (const ExtendedPiece& piece : pieces) {
        if (piece.offset != packet.size()) throw StripFailure{"its XMP data could not be read"};
        packet += photo.View(piece.data.offset, piece.data.length);
    }
    CopyEdits inPacket;
    if (!BlankGpsProperties(packet, 0, inPacket)) return;
    const std::string blanked = ApplyEdits(packet, std::move(inPacket));
    for (const ExtendedPiece& piece : pieces) {
        edits.Overwrite(piece.data.offset,
                        blanked.substr(piece.offset, static_cast<std::size_t>(piece.data.length)));
    }
}

void PlanWithoutLocation(ByteSource& photo, const JpegLayout& layout, CopyEdits& edits) {
    std::map<std::string, std::vector<ExtendedPiece>> extensions;
    for (const JpegSegment& segment : layout.segments) {
        if (segment.marker != kApp1) continue;
        const std::string_view data = DataOf(photo, segment);
        if (Holds(data, kXmpIdentifier)) {
            BlankGpsProperties(data.substr(kXmpIdentifier.size()),
                               segment.data.offset + static_cast<std::int64_t>(kXmpIdentifier.size()),
                               edits);
            continue;
        }
        if (Holds(data, kExtendedXmpIdentifier) && data.size() >= kExtendedXmpHeaderLength) {
            const auto header = static_cast<std::int64_t>(kExtendedXmpHeaderLength);
            extensions[std::string(data.substr(kExtendedXmpIdentifier.size(), kGuidLength))].push_back(
                {static_cast<std::uint32_t>(BigEndianNumber(data.substr(kPieceOffsetAt, 4))),
                 {segment.data.offset + header, segment.data.length - header}});
            continue;
        }
        if (!Holds(data, kExifIdentifier)) continue;
        const auto identifier = static_cast<std::int64_t>(kExifIdentifier.size());
        EraseGpsDirectory(data.substr(kExifIdentifier.size()), segment.data.offset + identifier,
                          edits);
    }
    for (auto& [guid, pieces] : extensions) BlankExtendedXmp(photo, std::move(pieces), edits);
}

}  // namespace

CopyEdits PlanJpegCopy(ByteSource& photo, StripMode mode) {
    const JpegLayout layout = ReadJpegLayout(photo);
    CopyEdits edits;
    const std::int64_t pictureEnd = layout.picture.offset + layout.picture.length;
    const bool keepsBehind = mode == StripMode::Location;
    edits.pictureData.push_back(
        {layout.picture.offset, (keepsBehind ? photo.Size() : pictureEnd) - layout.picture.offset});
    if (mode == StripMode::Location) {
        PlanWithoutLocation(photo, layout, edits);
    } else {
        PlanWithoutMetadata(photo, layout, edits);
    }
    return edits;
}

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
#include "strip/tiff_block.h"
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
        if (gainMap && Holds(data, kXmpIdentifier) && IsGainMapXmp(data)) {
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

// A segment that has to keep its place (the MPF index counts offsets across it) is blanked
// as long as it is: the Exif block keeps what shows the picture right, an XMP packet is left
// without properties, anything else is zero bytes. `at` is where the picture starts.
void BlankInPlace(ByteSource& picture, std::int64_t at, const JpegSegment& segment,
                  CopyEdits& edits) {
    const std::string_view data = DataOf(picture, segment);
    const std::int64_t dataAt = at + segment.data.offset;
    if (segment.marker == kApp1 && Holds(data, kExifIdentifier)) {
        edits.Overwrite(dataAt + static_cast<std::int64_t>(kExifIdentifier.size()),
                        EssentialExifOfSameLength(data.substr(kExifIdentifier.size())));
    } else if (segment.marker == kApp1 && Holds(data, kXmpIdentifier)) {
        edits.Overwrite(dataAt + static_cast<std::int64_t>(kXmpIdentifier.size()),
                        EmptyXmpPacket(data.size() - kXmpIdentifier.size()));
    } else {
        edits.Fill({dataAt, segment.data.length}, '\0');
    }
}

// The MPF index: a TIFF block whose first directory holds the MP entries, 16 bytes for each
// picture (its attributes, size, offset from the block's start and two dependent pictures).
constexpr std::uint16_t kMpEntryTag = 0xB002;
constexpr std::int64_t kMpEntryLength = 16;

struct MpPicture {
    std::int64_t sizeAt = 0;  // of its size field in the file
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

std::vector<MpPicture> MpPictures(ByteSource& photo, const JpegSegment& mpf) {
    const std::string_view block = DataOf(photo, mpf).substr(kMpfIdentifier.size());
    const std::int64_t blockAt = mpf.data.offset + static_cast<std::int64_t>(kMpfIdentifier.size());
    const TiffBlockReader reader(block);
    const TiffDirectory index = reader.Directory(reader.FirstDirectory());
    const TiffEntry* entries = FindEntry(index, kMpEntryTag);
    if (!entries || entries->value.length < kMpEntryLength) {
        throw StripFailure{"the index of the further pictures cannot be read"};
    }
    std::vector<MpPicture> pictures;
    for (std::int64_t at = entries->value.offset;
         at + kMpEntryLength <= entries->value.offset + entries->value.length; at += kMpEntryLength) {
        pictures.push_back({blockAt + at + 4, reader.Number(at + 4, 4), reader.Number(at + 8, 4)});
    }
    return pictures;
}

void PlanWithoutMetadata(ByteSource& photo, const JpegLayout& layout, CopyEdits& edits) {
    const JpegSegment* mpf = nullptr;
    for (const JpegSegment& segment : layout.segments) {
        if (segment.marker == kApp2 && Holds(DataOf(photo, segment), kMpfIdentifier)) {
            mpf = &segment;
            break;
        }
    }
    for (const JpegSegment& segment : layout.segments) {
        Kept kept = KeptOfSegment(photo, segment, mpf != nullptr);
        if (kept.keep == Keep::Whole) continue;
        if (mpf && segment.whole.offset > mpf->whole.offset) {
            BlankInPlace(photo, 0, segment, edits);
        } else {
            edits.Replace(segment.whole, std::move(kept.bytes));
        }
    }
    const std::int64_t pictureEnd = layout.picture.offset + layout.picture.length;
    // Bytes behind the last picture are metadata that some phones append.
    std::int64_t end = pictureEnd;
    if (mpf) {
        std::vector<MpPicture> pictures = MpPictures(photo, *mpf);
        const std::int64_t blockAt =
            mpf->data.offset + static_cast<std::int64_t>(kMpfIdentifier.size());
        // The first entry is the main picture, which is shorter now.
        if (pictures.front().offset == 0 && pictures.front().size == pictureEnd) {
            const auto size = static_cast<std::uint32_t>(pictureEnd + edits.LengthChange());
            const bool bigEndian = TiffBlockReader(DataOf(photo, *mpf).substr(4)).BigEndian();
            std::string field;
            for (int i = 0; i < 4; ++i) {
                field += static_cast<char>(size >> (8 * (bigEndian ? 3 - i : i)) & 0xFF);
            }
            edits.Overwrite(pictures.front().sizeAt, field);
        }
        for (const MpPicture& further : pictures) {
            if (further.offset == 0) continue;
            const FileRange range{blockAt + further.offset, further.size};
            if (!RangeInside(range.offset, range.length, photo.Size()) || range.offset < pictureEnd) {
                throw StripFailure{"a further picture of the index lies outside the file"};
            }
            PiecedByteSource picture(photo, {range});
            const JpegLayout inner = ReadJpegLayout(picture);
            edits.pictureData.push_back(
                {range.offset + inner.picture.offset, inner.picture.length});
            for (const JpegSegment& segment : inner.segments) {
                if (KeptOfSegment(picture, segment, true).keep == Keep::Whole) continue;
                BlankInPlace(picture, range.offset, segment, edits);
            }
            end = std::max(end, range.offset + range.length);
        }
    }
    if (end < photo.Size()) edits.Remove({end, photo.Size() - end});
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

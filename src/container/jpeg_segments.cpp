#include "container/jpeg_segments.h"

#include <algorithm>
#include <string_view>

#include "container/byte_fields.h"

namespace {

constexpr std::int64_t kStartOfImageLength = 2;
constexpr unsigned char kMarkerByte = 0xFF;
constexpr unsigned char kApp1 = 0xE1;
constexpr unsigned char kApp2 = 0xE2;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfImage = 0xD8;

constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};
// The identifier, then the piece's number and the number of pieces, one byte each.
constexpr std::string_view kIccIdentifier{"ICC_PROFILE\0", 12};
constexpr std::int64_t kIccHeaderLength = 14;

// Markers that stand alone, without a length: TEM and the restart markers RST0 to RST7.
bool StandsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The byte at `offset`, or nothing beyond the end of the file.
std::optional<unsigned char> ByteAt(ByteSource& file, std::int64_t offset) {
    if (!RangeInside(offset, 1, file.Size())) return std::nullopt;
    return static_cast<unsigned char>(file.View(offset, 1)[0]);
}

bool StartsWith(ByteSource& file, const FileRange& data, std::string_view identifier) {
    const auto length = static_cast<std::int64_t>(identifier.size());
    return data.length >= length && file.View(data.offset, length) == identifier;
}

void NoteSegment(ByteSource& file, unsigned char marker, const FileRange& data,
                 JpegSegments& found) {
    if (marker == kApp1) {
        found.hasApp1 = true;
        if (!found.exif && StartsWith(file, data, kExifIdentifier)) {
            const auto length = static_cast<std::int64_t>(kExifIdentifier.size());
            found.exif = FileRange{data.offset + length, data.length - length};
        }
    } else if (marker == kApp2 && data.length >= kIccHeaderLength &&
               StartsWith(file, data, kIccIdentifier)) {
        const auto identifierLength = static_cast<std::int64_t>(kIccIdentifier.size());
        const std::string_view numbers = file.View(data.offset + identifierLength, 2);
        found.iccPieces.push_back({static_cast<unsigned char>(numbers[0]),
                                   static_cast<unsigned char>(numbers[1]),
                                   {data.offset + kIccHeaderLength, data.length - kIccHeaderLength}});
    }
}

}  // namespace

JpegSegments ReadJpegSegments(ByteSource& file) {
    JpegSegments found;
    const std::int64_t size = file.Size();
    std::int64_t position = kStartOfImageLength;
    for (int seen = 0; seen < kMaxJpegSegments; ++seen) {
        // Stray bytes before a marker (behind a segment whose writer miscounted its length)
        // are stepped over up to the next FF.
        for (int stray = 0; stray < kMaxStrayBytes; ++stray) {
            const std::optional<unsigned char> byte = ByteAt(file, position);
            if (!byte || *byte == kMarkerByte) break;
            ++position;
        }
        if (ByteAt(file, position) != kMarkerByte) break;
        // Any number of fill bytes FF may stand before the marker's own byte.
        std::int64_t markerAt = position + 1;
        std::optional<unsigned char> marker = ByteAt(file, markerAt);
        while (marker == kMarkerByte && markerAt - position <= kMaxFillBytes) {
            marker = ByteAt(file, ++markerAt);
        }
        // FF 00 stands only in picture data, and a second start of image in no header.
        if (!marker || *marker == kMarkerByte || *marker == 0x00 || *marker == kStartOfImage) break;
        if (*marker == kStartOfScan || *marker == kEndOfImage) break;
        if (StandsAlone(*marker)) {
            position = markerAt + 1;
            continue;
        }
        if (!RangeInside(markerAt + 1, 2, size)) break;
        const auto length = static_cast<std::int64_t>(BigEndianNumber(file.View(markerAt + 1, 2)));
        if (length < 2) break;
        const std::int64_t dataAt = markerAt + 3;
        const std::int64_t end = markerAt + 1 + length;
        NoteSegment(file, *marker, {dataAt, std::min(end, size) - dataAt}, found);
        position = end;
    }
    return found;
}

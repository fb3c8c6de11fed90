#include "container/jpeg_segments.h"

#include <algorithm>
#include <string_view>

#include "container/byte_fields.h"

namespace {

constexpr std::int64_t kStartOfImageLength = 2;
constexpr unsigned char kMarkerByte = 0xFF;
constexpr unsigned char kApp1 = 0xE1;
constexpr unsigned char kApp2 = 0xE2;
constexpr unsigned char kApp13 = 0xED;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfImage = 0xD8;

constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};
// The identifier, then the piece's number and the number of pieces, one byte each.
constexpr std::string_view kIccIdentifier{"ICC_PROFILE\0", 12};
constexpr std::int64_t kIccHeaderLength = 14;
constexpr std::string_view kXmpIdentifier{"http://ns.adobe.com/xap/1.0/\0", 29};
// The identifier, then the GUID, the full length and the piece's offset.
constexpr std::string_view kExtendedXmpIdentifier{"http://ns.adobe.com/xmp/extension/\0", 35};
constexpr std::int64_t kGuidLength = 32;
constexpr std::int64_t kExtendedXmpHeaderLength =
    static_cast<std::int64_t>(kExtendedXmpIdentifier.size()) + kGuidLength + 8;
constexpr std::string_view kPhotoshopIdentifier{"Photoshop 3.0\0", 14};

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

// The data behind the identifier.
FileRange Behind(const FileRange& data, std::string_view identifier) {
    const auto length = static_cast<std::int64_t>(identifier.size());
    return {data.offset + length, data.length - length};
}

void NoteExtendedXmp(ByteSource& file, const FileRange& data, JpegSegments& found) {
    if (data.length < kExtendedXmpHeaderLength) return;
    const FileRange rest = Behind(data, kExtendedXmpIdentifier);
    const std::string_view header = file.View(rest.offset, kGuidLength + 8);
    found.extendedXmp.push_back(
        {std::string(header.substr(0, kGuidLength)),
         static_cast<std::uint32_t>(BigEndianNumber(header.substr(kGuidLength, 4))),
         static_cast<std::uint32_t>(BigEndianNumber(header.substr(kGuidLength + 4, 4))),
         {data.offset + kExtendedXmpHeaderLength, data.length - kExtendedXmpHeaderLength}});
}

void NoteSegment(ByteSource& file, unsigned char marker, const FileRange& data,
                 JpegSegments& found) {
    if (marker == kApp1) {
        found.hasApp1 = true;
        if (!found.exif && StartsWith(file, data, kExifIdentifier)) {
            const auto length = static_cast<std::int64_t>(kExifIdentifier.size());
            found.exif = FileRange{data.offset + length, data.length - length};
        } else if (!found.xmp && StartsWith(file, data, kXmpIdentifier)) {
            found.xmp = Behind(data, kXmpIdentifier);
        } else if (StartsWith(file, data, kExtendedXmpIdentifier)) {
            NoteExtendedXmp(file, data, found);
        }
    } else if (marker == kApp13 && !found.photoshopResources &&
               StartsWith(file, data, kPhotoshopIdentifier)) {
        found.photoshopResources = Behind(data, kPhotoshopIdentifier);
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

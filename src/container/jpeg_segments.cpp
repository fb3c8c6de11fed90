#include "container/jpeg_segments.h"

#include <string_view>

#include "container/byte_fields.h"
#include "container/exif_blocks.h"

namespace {

constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kApp1 = 0xE1;
constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};

// Markers that stand alone, without a length: the restart markers and TEM.
bool StandsAlone(unsigned char marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// A start of frame: C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
bool StartsFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<JpegSegment> FindJpegSegment(ByteSource& file, FileRange jpeg,
                                           const std::function<bool(const JpegSegment&)>& wanted) {
    if (!RangeInside(jpeg.offset, jpeg.length, file.Size()) || jpeg.length < 4) return std::nullopt;
    const std::int64_t end = jpeg.offset + jpeg.length;
    if (file.Read(jpeg.offset, 2) != std::string_view("\xFF\xD8", 2)) return std::nullopt;
    std::int64_t position = jpeg.offset + 2;
    for (int seen = 0; seen < kMaxJpegSegments; ++seen) {
        // A marker: FF, any fill bytes FF, then its code.
        if (end - position < 2 || static_cast<unsigned char>(file.View(position, 1)[0]) != 0xFF) {
            return std::nullopt;
        }
        unsigned char marker = 0xFF;
        while (marker == 0xFF) {
            if (++position >= end) return std::nullopt;
            marker = static_cast<unsigned char>(file.View(position, 1)[0]);
        }
        ++position;
        if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage) {
            return std::nullopt;
        }
        if (StandsAlone(marker)) continue;
        if (end - position < 2) return std::nullopt;
        const auto length = static_cast<std::int64_t>(BigEndianNumber(file.View(position, 2)));
        if (length < 2 || length > end - position) return std::nullopt;
        const JpegSegment segment{marker, {position + 2, length - 2}};
        if (wanted(segment)) return segment;
        position += length;
    }
    return std::nullopt;
}

bool IsViewableJpeg(ByteSource& file, FileRange jpeg) {
    const std::optional<JpegSegment> frame =
        FindJpegSegment(file, jpeg, [](const JpegSegment& s) { return StartsFrame(s.marker); });
    return frame && frame->marker <= 0xC2;
}

std::vector<TiffBlock> FindEmbeddedJpegExif(ByteSource& file, FileRange jpeg) {
    const auto identifierLength = static_cast<std::int64_t>(kExifIdentifier.size());
    const std::optional<JpegSegment> app1 = FindJpegSegment(file, jpeg, [&](const JpegSegment& s) {
        return s.marker == kApp1 && s.data.length >= identifierLength &&
               file.Read(s.data.offset, identifierLength) == kExifIdentifier;
    });
    if (!app1) return {};
    return {{BlockRole::FirstDirectory,
             {{app1->data.offset + identifierLength, app1->data.length - identifierLength}}}};
}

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
        found.iccPieces.push_back(
            {static_cast<unsigned char>(numbers[0]),
             static_cast<unsigned char>(numbers[1]),
             {data.offset + kIccHeaderLength, data.length - kIccHeaderLength}});
    }
}

}  // namespace

JpegSegmentReader::JpegSegmentReader(ByteSource& file)
    : file_(file), position_(kStartOfImageLength) {}

bool JpegSegmentReader::Step() {
    if (ended_ || seen_ == kMaxJpegSegments) return false;
    ++seen_;
    ended_ = true;  // until the segment has been read
    // The bytes up to the marker and its length, read at once: stray bytes before the marker
    // (behind a segment whose writer miscounted its length) up to the next FF, and any number
    // of fill bytes FF before the marker's own byte.
    const std::int64_t size = file_.Size();
    constexpr std::int64_t kMostHeaderBytes = kMaxStrayBytes + kMaxFillBytes + 4;
    const std::string_view bytes =
        position_ < size ? file_.View(position_, std::min(kMostHeaderBytes, size - position_))
                         : std::string_view();
    const auto isMarkerByte = [&bytes](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) == kMarkerByte;
    };
    std::size_t at = 0;
    while (at < kMaxStrayBytes && at < bytes.size() && !isMarkerByte(at)) ++at;
    if (at == bytes.size() || !isMarkerByte(at)) return false;
    std::size_t markerAt = at + 1;
    while (markerAt < bytes.size() && isMarkerByte(markerAt) && markerAt - at <= kMaxFillBytes) {
        ++markerAt;
    }
    if (markerAt == bytes.size()) return false;
    const auto marker = static_cast<unsigned char>(bytes[markerAt]);
    // FF 00 stands only in picture data, and a second start of image in no header.
    if (marker == kMarkerByte || marker == 0x00 || marker == kStartOfImage) return false;
    if (marker == kStartOfScan || marker == kEndOfImage) return false;
    if (StandsAlone(marker)) {
        position_ += static_cast<std::int64_t>(markerAt) + 1;
        ended_ = false;
        return true;
    }
    if (bytes.size() - markerAt < 3) return false;
    const auto length = static_cast<std::int64_t>(BigEndianNumber(bytes.substr(markerAt + 1, 2)));
    if (length < 2) return false;
    const std::int64_t dataAt = position_ + static_cast<std::int64_t>(markerAt) + 3;
    const std::int64_t end = dataAt + length - 2;
    NoteSegment(file_, marker, {dataAt, std::min(end, size) - dataAt}, found_);
    position_ = end;
    ended_ = false;
    return true;
}

const JpegSegments& JpegSegmentReader::FindExif() {
    while (!found_.exif && Step()) {
    }
    return found_;
}

const JpegSegments& JpegSegmentReader::ReadAll() {
    while (Step()) {
    }
    return found_;
}

JpegSegments ReadJpegSegments(ByteSource& file) { return JpegSegmentReader(file).ReadAll(); }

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

bool IsMarkerByte(char c) { return static_cast<unsigned char>(c) == kMarkerByte; }
bool IsNoMarkerByte(char c) { return !IsMarkerByte(c); }

// The first offset in [from, end) whose byte is not `skipped`, else `end`; read in small
// steps, so that a run of a few bytes costs no more.
std::int64_t SkipWhile(ByteSource& file, std::int64_t from, std::int64_t end,
                       bool (*skipped)(char)) {
    constexpr std::int64_t kStep = 256;
    while (from < end) {
        const std::string_view bytes = file.View(from, std::min(kStep, end - from));
        const auto kept = std::find_if_not(bytes.begin(), bytes.end(), skipped);
        from += kept - bytes.begin();
        if (kept != bytes.end()) break;
    }
    return from;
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
    if (data.length < kExtendedXmpHeaderLength ||
        found.extendedXmp.size() == kMostExtendedXmpPieces) {
        return;
    }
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
        if (found.iccPieces.size() > kMostIccPieces) return;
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
    if (ended_) return false;
    ended_ = true;  // until the segment has been read
    const std::int64_t size = file_.Size();
    // The end of the bytes the walk may still read as headers.
    const std::int64_t end = std::min(size, position_ + (kMostSegmentHeaderBytes - headerBytes_));
    if (position_ >= end) return false;
    // Stray bytes up to the next FF, then any number of fill bytes FF before the marker's own
    // byte.
    const std::int64_t strayEnd = std::min(end, position_ + kMaxStrayBytes + 1);
    const std::int64_t first = SkipWhile(file_, position_, strayEnd, IsNoMarkerByte);
    if (first == strayEnd) return false;
    const std::int64_t markerAt = SkipWhile(file_, first + 1, end, IsMarkerByte);
    if (markerAt == end) return false;
    // The marker and its length, as far as the header bytes go.
    const std::string_view header = file_.View(markerAt, std::min<std::int64_t>(3, end - markerAt));
    const auto marker = static_cast<unsigned char>(header[0]);
    // FF 00 stands only in picture data, and a second start of image in no header.
    if (marker == 0x00 || marker == kStartOfImage) return false;
    if (marker == kStartOfScan || marker == kEndOfImage) return false;
    if (StandsAlone(marker)) {
        headerBytes_ += markerAt + 1 - position_;
        position_ = markerAt + 1;
        ended_ = false;
        return true;
    }
    if (header.size() < 3) return false;
    const auto length = static_cast<std::int64_t>(BigEndianNumber(header.substr(1, 2)));
    if (length < 2) return false;
    const std::int64_t dataAt = markerAt + 3;
    const std::int64_t segmentEnd = dataAt + length - 2;
    headerBytes_ += dataAt - position_;
    NoteSegment(file_, marker, {dataAt, std::min(segmentEnd, size) - dataAt}, found_);
    position_ = segmentEnd;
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

#include "container/jpeg_layout.h"

#include <cstring>
#include <string_view>

#include "container/byte_fields.h"

namespace {

constexpr unsigned char kMarkerByte = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

bool IsRestart(unsigned char marker) { return marker >= 0xD0 && marker <= 0xD7; }

unsigned char ByteAt(std::string_view bytes, std::int64_t at) {
    return static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]);
}

// The marker at `position`, behind any fill bytes: where its own byte stands.
std::int64_t MarkerAt(std::string_view bytes, std::int64_t position) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (position >= size || ByteAt(bytes, position) != kMarkerByte) throw ReadFailure{};
    std::int64_t at = position + 1;
    while (at < size && ByteAt(bytes, at) == kMarkerByte) ++at;
    if (at == size) throw ReadFailure{};
    return at;
}

// One past the end of image, from a start of scan at `position`: entropy-coded data, in
// which FF stands only before 00 or a restart marker, and the segments between scans.
std::int64_t PictureEnd(std::string_view bytes, std::int64_t position) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    // Restart markers stand in the scans, as many as the picture has intervals: only the
    // segments count.
    for (int seen = 0; seen < kMaxLayoutSegments;) {
        const std::int64_t markerAt = MarkerAt(bytes, position);
        const unsigned char marker = ByteAt(bytes, markerAt);
        if (marker == kEndOfImage) return markerAt + 1;
        if (!IsRestart(marker)) {
            ++seen;
            if (size - markerAt < 3) return size;
            const auto length =
                static_cast<std::int64_t>(BigEndianNumber(bytes.substr(static_cast<std::size_t>(markerAt + 1), 2)));
            if (length < 2) throw ReadFailure{};
            position = markerAt + 1 + length;
            if (position >= size) return size;
        } else {
            position = markerAt + 1;
        }
        // The entropy-coded data up to the next marker.
        for (;;) {
            const void* found = std::memchr(bytes.data() + position, kMarkerByte,
                                            static_cast<std::size_t>(size - position));
            if (!found) return size;
            position = static_cast<const char*>(found) - bytes.data();
            if (position + 1 == size) return size;
            const unsigned char next = ByteAt(bytes, position + 1);
            if (next != 0x00) break;
            position += 2;
        }
    }
    throw ReadFailure{};
}

}  // namespace

bool StartsWithStartOfImage(std::string_view bytes) {
    return bytes.size() >= 2 && ByteAt(bytes, 0) == kMarkerByte && ByteAt(bytes, 1) == kStartOfImage;
}

JpegLayout ReadJpegLayout(ByteSource& file) {
    const std::string_view bytes = file.View(0, file.Size());
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (!StartsWithStartOfImage(bytes)) throw ReadFailure{};
    JpegLayout layout;
    std::int64_t position = 2;
    for (int seen = 0;; ++seen) {
        if (seen == kMaxLayoutSegments) throw ReadFailure{};
        const std::int64_t markerAt = MarkerAt(bytes, position);
        const unsigned char marker = ByteAt(bytes, markerAt);
        if (marker == kStartOfScan) {
            layout.picture = {position, PictureEnd(bytes, position) - position};
            return layout;
        }
        // No picture without a scan; a restart marker or a second start stand in no header.
        if (marker == kEndOfImage || marker == kStartOfImage || marker == 0x00 ||
            IsRestart(marker) || size - markerAt < 3) {
            throw ReadFailure{};
        }
        const auto length = static_cast<std::int64_t>(
            BigEndianNumber(bytes.substr(static_cast<std::size_t>(markerAt + 1), 2)));
        const std::int64_t dataAt = markerAt + 3;
        if (length < 2 || length - 2 > size - dataAt) throw ReadFailure{};
        const std::int64_t end = dataAt + length - 2;
        layout.segments.push_back({marker, {position, end - position}, {dataAt, length - 2}});
        position = end;
    }
}

/*
 * Frames data as JPEG segments and joins them into a file, with the Exif and ICC segments built on
 * JpegSegment.
 */
#include "support/jpeg_segment_files.h"

#include "support/exif_builder.h"

namespace fixture {

std::string JpegSegment(unsigned char marker, std::string_view data) {
    // The two length bytes count themselves, so data may have at most 65533 bytes.
    const std::size_t length = data.size() + 2;
    std::string segment = {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                           static_cast<char>(length & 0xFF)};
    segment += data;
    return segment;
}

std::string ExifSegment(const std::string& tiff) {
    return JpegSegment(0xE1, std::string("Exif\0\0", 6) + tiff);
}

std::string JpegFileWithSegments(const std::vector<std::string>& segments) {
    std::string jpeg = "\xFF\xD8";
    for (const std::string& segment : segments) jpeg += segment;
    // Skips the picture's own start of image.
    jpeg.append(SmallJpegPicture(), 2);
    return jpeg;
}

std::vector<std::string> IccSegments(const std::string& profile, std::size_t pieceLength) {
    // Rounds up: 250 bytes in pieces of 100 make 3. Number and count take one byte each, so 255
    // pieces are the limit.
    const std::size_t count = (profile.size() + pieceLength - 1) / pieceLength;
    std::vector<std::string> segments;
    for (std::size_t i = 0; i < count; ++i) {
        std::string data("ICC_PROFILE\0", 12);
        data += static_cast<char>(i + 1);
        data += static_cast<char>(count);
        data += profile.substr(i * pieceLength, pieceLength);
        segments.push_back(JpegSegment(0xE2, data));
    }
    return segments;
}

}  // namespace fixture

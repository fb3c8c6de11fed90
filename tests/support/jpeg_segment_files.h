// Builds JPEG files segment by segment, for the walk from the start of image to the scan.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// FF, the marker, the big-endian length (the data's and its own two bytes), the data.
std::string JpegSegment(unsigned char marker, std::string_view data);

// The data of an APP1 segment with the identifier "Exif\0\0" and the TIFF block.
std::string ExifSegment(const std::string& tiff);

// Start of image, the segments, then a small picture from its first segment on.
std::string JpegFileWithSegments(const std::vector<std::string>& segments);

// APP2 "ICC_PROFILE" segments holding `profile` in pieces of `pieceLength` bytes, each with
// its number (from 1) and the number of pieces.
std::vector<std::string> IccSegments(const std::string& profile, std::size_t pieceLength);

}  // namespace fixture

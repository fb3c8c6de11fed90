// Every segment of a JPEG file and where its picture data lie, for a writer that copies the
// file segment by segment. Stricter than the report's reading: bytes that are no marker
// where a marker must stand fail, as a copy could not tell what they belong to.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "container/block_byte_source.h"
#include "metadata/byte_source.h"

struct JpegSegment {
    unsigned char marker = 0;
    FileRange whole;  // from its first FF (fill bytes included) to its last byte
    FileRange data;   // behind its length field
};

struct JpegLayout {
    // The segments between the start of image and the first start of scan.
    std::vector<JpegSegment> segments;
    // From the first start of scan to one past the end of image (or the end of the file when
    // it ends first): the scans, with the tables between them.
    FileRange picture;
};

inline constexpr int kMaxLayoutSegments = 4096;

// True when `bytes` start with the JPEG start of image.
bool StartsWithStartOfImage(std::string_view bytes);

// Fails with ReadFailure unless the file starts with the start of image and its segments
// follow one another up to a start of scan.
JpegLayout ReadJpegLayout(ByteSource& file);

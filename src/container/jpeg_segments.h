// The marker segments at the head of a JPEG picture that lies somewhere in a file.
#pragma once

#include <functional>
#include <optional>

#include "container/block_byte_source.h"
#include "container/exif_blocks.h"
#include "metadata/byte_source.h"

struct JpegSegment {
    unsigned char marker = 0;  // the byte behind FF
    FileRange data;            // behind the length field
};

// A walk looks at no more than this many segments.
inline constexpr int kMaxJpegSegments = 1024;

// The first segment of the picture at `jpeg` for which `wanted` is true, walked from its start
// of image over fill bytes FF, up to the start of scan or the end of image. Nothing when there
// is none, when `jpeg` does not start with a start of image, or when a segment runs out of
// `jpeg` before one is found.
std::optional<JpegSegment> FindJpegSegment(ByteSource& file, FileRange jpeg,
                                           const std::function<bool(const JpegSegment&)>& wanted);

// True when `jpeg` lies in the file and is a picture that a JPEG decoder shows: a baseline,
// extended or progressive frame (not the lossless frames in which raw files keep their
// sensor data).
bool IsViewableJpeg(ByteSource& file, FileRange jpeg);

// The EXIF block of the JPEG picture at `jpeg` (inside a raw file, for example): the data of
// its first APP1 segment that starts with "Exif\0\0", behind that identifier. Empty when the
// picture has none or its segments cannot be read.
std::vector<TiffBlock> FindEmbeddedJpegExif(ByteSource& file, FileRange jpeg);

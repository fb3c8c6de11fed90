// The segments of a JPEG file from its start of image to its start of scan, and the
// metadata blocks they hold. Every length is distrusted where it is read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "container/block_byte_source.h"
#include "container/description_places.h"
#include "metadata/byte_source.h"

// One APP2 "ICC_PROFILE" segment: a piece of the colour profile, which may be spread over
// several segments, numbered from 1.
struct IccPiece {
    int sequence = 0;
    int count = 0;
    FileRange data;  // the profile's bytes in this segment

    bool operator==(const IccPiece&) const = default;
};

struct JpegSegments {
    bool hasApp1 = false;
    // The data of the first APP1 segment that starts with "Exif\0\0", behind that identifier:
    // its first byte is the TIFF header's byte-order mark.
    std::optional<FileRange> exif;
    std::vector<IccPiece> iccPieces;  // in the order of the file
    // The data of the first APP1 segment with the XMP identifier, behind it; the pieces of
    // extended XMP; the image resources of the first APP13 segment "Photoshop 3.0".
    std::optional<FileRange> xmp;
    std::vector<ExtendedXmpPiece> extendedXmp;
    std::optional<FileRange> photoshopResources;
};

// A walk looks at no more segments than this, and skips no longer run of fill bytes before
// a marker: real files have a few dozen segments and a fill byte or two.
inline constexpr int kMaxJpegSegments = 1024;
inline constexpr int kMaxFillBytes = 1024;

// Walks the segments behind the start of image at offset 0 up to the start of scan or the
// end of image. A walk that meets bytes that are no marker, a length below 2, too many
// segments or the end of the file ends there with what it found; a segment cut short by the
// end of the file counts with the bytes it has.
JpegSegments ReadJpegSegments(ByteSource& file);

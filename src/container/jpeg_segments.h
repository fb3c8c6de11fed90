// The segments of a JPEG file from its start of image to its start of scan, and the
// metadata blocks they hold. Every length is distrusted where it is read.
#pragma once

#include <cstddef>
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

// A walk reads no more than this of the bytes around the segments (markers, lengths, fill
// and stray bytes), and steps over the segments' data unread: a camera's file has a few
// hundred header bytes, so only a file made to cost work meets the bound. It skips no longer
// run of stray bytes before a marker than kMaxStrayBytes: they stand in no proper file, and
// now and then a few behind a segment whose writer miscounted its length. A profile has at
// most 255 pieces, so the walk lists no more than one beyond that.
inline constexpr std::int64_t kMostSegmentHeaderBytes = 8 * 1024 * 1024;
inline constexpr std::int64_t kMaxStrayBytes = 1024;
inline constexpr std::size_t kMostIccPieces = 255;
// Extended XMP of the largest packet read, 16 MiB, takes some 260 segments: no more pieces
// than four times that are listed.
inline constexpr std::size_t kMostExtendedXmpPieces = 1024;

// Walks the segments behind the start of image at offset 0 up to the start of scan or the
// end of image. A walk that meets more stray bytes than it skips, FF 00, a second start of
// image, a length below 2, the end of its header bytes or the end of the file ends there with
// what it found; a segment cut short by the end of the file counts with the bytes it has.
class JpegSegmentReader {
public:
    explicit JpegSegmentReader(ByteSource& file);

    // Walks on up to the first Exif segment, or to the end of the walk when there is none,
    // so that the EXIF data is read before the bytes behind it.
    const JpegSegments& FindExif();
    // Walks on to the end.
    const JpegSegments& ReadAll();

private:
    bool Step();  // reads the next segment; false at the end of the walk

    ByteSource& file_;
    std::int64_t position_;
    std::int64_t headerBytes_ = 0;
    bool ended_ = false;
    JpegSegments found_;
};

// The whole walk at once.
JpegSegments ReadJpegSegments(ByteSource& file);

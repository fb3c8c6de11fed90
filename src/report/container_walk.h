// The walk of a file whose EXIF blocks lie in another container than JPEG.
#pragma once

#include "container/container_kind.h"
#include "metadata/byte_source.h"

enum class ContainerWalk {
    Walked,           // every block walked; PicInfo holds what they gave
    NoExifBlock,      // the container holds no EXIF block
    NoByteOrderMark,  // a block needed for the report has no "II" or "MM" at its TIFF header
    Unreadable,       // a directory needed for the report does not lie in its block
};

// Finds the file's EXIF blocks, sets PicInfo.ByteOrder from the first one and walks them in
// order. A maker-note block without a byte-order mark is left out, as a failure in the maker
// note ends only the maker note. Throws ReadFailure when the container's framing or a read
// of a walk fails.
ContainerWalk WalkContainer(ByteSource& file, ContainerKind kind);

// Walks the image directories of the EXIF block and hands every entry to InterpretTag.
#pragma once

#include <cstdint>

#include "metadata/byte_source.h"
#include "metadata/tag_interpretation.h"

// `tiffHeader` is the file offset of the byte-order mark; PicInfo.ByteOrder is already set.
// Throws ReadFailure when the report cannot be given.
void WalkDirectories(ByteSource& file, std::int64_t tiffHeader);

// How a TIFF block of another container than JPEG is walked.
struct TiffBlockWalk {
    int firstKind = kFirstDirectory;  // the kind of the block's first directory
    bool bigEndian = false;           // the block's own byte order
    // False where the container keeps the Exif directory and the maker note in blocks of
    // their own: pointers to them are then never followed.
    bool followPointers = true;
};

// Walks the block from its TIFF header at `tiffHeader` as WalkDirectories walks a JPEG
// file's. A first directory of kind kExifDirectory fails as one reached through the Exif
// pointer; one of kind kMakerNoteDirectory is read only for a Canon camera, and a failure in
// a maker note's directory ends only that directory.
void WalkTiffBlock(ByteSource& block, std::int64_t tiffHeader, const TiffBlockWalk& how);

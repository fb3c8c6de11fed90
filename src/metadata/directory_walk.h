// Walks the image directories of the EXIF block and hands every entry to InterpretTag.
#pragma once

#include <cstdint>

#include "metadata/block_findings.h"
#include "metadata/byte_source.h"
#include "metadata/tag_interpretation.h"

// `tiffHeader` is the file offset of the byte-order mark; PicInfo.ByteOrder is already set.
// When the report cannot be given, the findings are marked unreadable or, where a read
// failed, ReadFailure is thrown. Gives what the walk found besides the record's values.
BlockFindings WalkDirectories(ByteSource& file, std::int64_t tiffHeader);

// How a TIFF block of another container than JPEG is walked.
struct TiffBlockWalk {
    int firstKind = kFirstDirectory;  // the kind of the block's first directory
    bool bigEndian = false;           // the block's own byte order
    // False where the container keeps the Exif directory and the maker note in blocks of
    // their own: pointers to them are then never followed.
    bool followPointers = true;
    bool bigTiff = false;  // BigTIFF: offsets and counts of 8 bytes, entries of 20
    // The first directory is Panasonic's raw directory: of its entries only Make, Model,
    // Orientation and the Exif and GPS pointers are TIFF's, and 0x002E is its JPEG picture.
    bool makersFirstDirectory = false;
};

// Walks the block from its TIFF header at `tiffHeader` as WalkDirectories walks a JPEG
// file's. A first directory of kind kExifDirectory fails as one reached through the Exif
// pointer; one of kind kMakerNoteDirectory is read only for a Canon camera, and a failure in
// a maker note's directory ends only that directory. The sub-directories of the first
// directory and those chained behind it are read for their pictures; a failure in them ends
// only that directory.
BlockFindings WalkTiffBlock(ByteSource& block, std::int64_t tiffHeader, const TiffBlockWalk& how);

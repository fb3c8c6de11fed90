// The finders behind FindExifBlocks, one per container, and what they share.
#pragma once

#include <vector>

#include "container/exif_blocks.h"

std::vector<TiffBlock> FindHeifExif(ByteSource& file);
std::vector<TiffBlock> FindCr3Exif(ByteSource& file);
std::vector<TiffBlock> FindPngExif(ByteSource& file);
std::vector<TiffBlock> FindWebpExif(ByteSource& file);

// The block held by the chunk data `data`, behind a leading "Exif\0\0" when it has one.
TiffBlock BlockAfterExifIdentifier(ByteSource& file, FileRange data);

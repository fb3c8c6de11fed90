// Walks the image directories of the EXIF block and hands every entry to InterpretTag.
#pragma once

#include <cstdint>

#include "metadata/byte_source.h"

// `tiffHeader` is the file offset of the byte-order mark; PicInfo.ByteOrder is already set.
// Throws ReadFailure when the report cannot be given.
void WalkDirectories(ByteSource& file, std::int64_t tiffHeader);

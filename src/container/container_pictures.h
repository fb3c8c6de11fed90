// The JPEG pictures that a container keeps outside its EXIF blocks: previews and thumbnails
// of raw and Photoshop files.
#pragma once

#include <vector>

#include "container/block_byte_source.h"
#include "container/container_kind.h"
#include "metadata/byte_source.h"

// Where they lie in the file; not checked to be pictures. Empty for a container without
// such pictures, and where the framing that leads to them cannot be read: a file is no less
// readable for a preview that cannot be found.
std::vector<FileRange> FindContainerPictures(ByteSource& file, ContainerKind kind);

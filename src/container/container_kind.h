// Which kind of file holds the EXIF data, told by the file's first bytes.
#pragma once

#include <string_view>

#include "metadata/byte_source.h"

enum class ContainerKind { Jpeg, Tiff, Heif, Cr3, Png, Webp };

// "jpeg", "tiff", "heif", "cr3", "png" or "webp".
std::string_view ContainerName(ContainerKind kind);

// The container the file's first bytes announce. Any file that announces none of the others
// is read as a JPEG file, whose own checks then tell what is wrong with it.
ContainerKind RecogniseContainer(ByteSource& file);

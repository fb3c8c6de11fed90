// Which kind of file holds the EXIF data, told by the file's first bytes.
#pragma once

#include <string_view>

#include "metadata/byte_source.h"

enum class ContainerKind {
    Jpeg, Tiff, BigTiff, Rw2, Jxr, Heif, Cr3, Jxl, Jp2, Png, Webp, Raf, Mrw, X3f, Psd,
};

// "jpeg", "tiff", "bigtiff", "rw2", "jxr", "heif", "cr3", "jxl", "jp2", "png", "webp", "raf",
// "mrw", "x3f" or "psd".
std::string_view ContainerName(ContainerKind kind);

// The container the file's first bytes announce. Any file that announces none of the others
// is read as a JPEG file, whose own checks then tell what is wrong with it.
ContainerKind RecogniseContainer(ByteSource& file);

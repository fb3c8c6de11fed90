/*
 * Chooses the finder for a container kind and builds the block for EXIF data held in a chunk. A
 * TIFF file is one block from its first byte to its last.
 */
#include "container/exif_blocks.h"

#include <string_view>

#include "container/format_finders.h"

namespace {

// The explicit length keeps the two zero bytes, at the first of which the view would otherwise
// end.
constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};

}  // namespace

TiffBlock BlockAfterExifIdentifier(ByteSource& file, FileRange data) {
    const auto identifierLength = static_cast<std::int64_t>(kExifIdentifier.size());
    // The length is tested first, so data shorter than the identifier is not read past its end.
    if (data.length >= identifierLength &&
        file.Read(data.offset, identifierLength) == kExifIdentifier) {
        data.offset += identifierLength;
        data.length -= identifierLength;
    }
    return {BlockRole::FirstDirectory, {data}, false};
}

std::vector<TiffBlock> FindExifBlocks(ByteSource& file, ContainerKind kind) {
    switch (kind) {
    case ContainerKind::Tiff: return {{BlockRole::FirstDirectory, {{0, file.Size()}}, false}};
    case ContainerKind::Heif: return FindHeifExif(file);
    case ContainerKind::Cr3: return FindCr3Exif(file);
    case ContainerKind::Png: return FindPngExif(file);
    case ContainerKind::Webp: return FindWebpExif(file);
    case ContainerKind::Jpeg: break;
    }
    return {};
}

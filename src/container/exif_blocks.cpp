/*
 * Picks by container kind where the TIFF structures lie: the TIFF-like kinds are one block over
 * the whole file, the others go to their own finder. BlockAfterExifIdentifier stands apart from
 * that choice and turns one chunk's data into a block.
 */
#include "container/exif_blocks.h"

#include <string_view>

#include "container/format_finders.h"

namespace {

// The length is given because a view made from the literal alone would end at the first NUL, after
// 4 characters.
constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};

}  // namespace

TiffBlock BlockAfterExifIdentifier(ByteSource& file, FileRange data) {
    const auto identifierLength = static_cast<std::int64_t>(kExifIdentifier.size());
    // The length is tested first, so data shorter than 6 bytes are not read and stay as they are.
    if (data.length >= identifierLength &&
        file.Read(data.offset, identifierLength) == kExifIdentifier) {
        data.offset += identifierLength;
        data.length -= identifierLength;
    }
    return {BlockRole::FirstDirectory, {data}, false};
}

std::vector<TiffBlock> FindExifBlocks(ByteSource& file, ContainerKind kind) {
    switch (kind) {
    case ContainerKind::Tiff:
    case ContainerKind::Jxr: return {{BlockRole::FirstDirectory, {{0, file.Size()}}}};
    case ContainerKind::BigTiff:
        return {{BlockRole::FirstDirectory, {{0, file.Size()}}, false, true}};
    case ContainerKind::Rw2:
        return {{BlockRole::FirstDirectory, {{0, file.Size()}}, false, false, true}};
    case ContainerKind::Heif: return FindHeifExif(file);
    case ContainerKind::Cr3: return FindCr3Exif(file);
    case ContainerKind::Png: return FindPngExif(file);
    case ContainerKind::Webp: return FindWebpExif(file);
    case ContainerKind::Jxl: return FindJxlExif(file);
    case ContainerKind::Jp2: return FindJp2Exif(file);
    case ContainerKind::Raf: return FindRafExif(file);
    case ContainerKind::Mrw: return FindMrwExif(file);
    case ContainerKind::X3f: return FindX3fExif(file);
    case ContainerKind::Psd: return FindPsdExif(file);
    case ContainerKind::Jpeg: break;
    }
    return {};
}

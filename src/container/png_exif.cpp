// PNG: the eXIf chunk, before the picture data or among the chunks behind it.
#include <optional>
#include <string_view>

#include "container/chunk_list.h"
#include "container/format_finders.h"

std::vector<TiffBlock> FindPngExif(ByteSource& file) {
    constexpr std::int64_t kSignatureLength = 8;
    constexpr std::string_view kPictureData[] = {"IDAT"};
    const ChunkList chunks{kSignatureLength, file.Size()};
    const ChunkWalk walk = WalkChunks(file, kPngChunks, chunks, "eXIf", kPictureData, "IEND");
    std::optional<Chunk> exif = walk.wanted;
    if (!exif && walk.pictureAt) {
        exif = FindChunkInTail(file, kPngChunks, chunks, *walk.pictureAt, "eXIf", "IEND");
    }
    if (!exif) return {};
    return {BlockAfterExifIdentifier(file, exif->data)};
}

// WebP: the EXIF chunk of the RIFF file, which follows the picture data.
#include <algorithm>
#include <optional>
#include <string_view>

#include "container/byte_fields.h"
#include "container/chunk_list.h"
#include "container/format_finders.h"

ChunkList WebpChunks(ByteSource& file) {
    constexpr std::int64_t kRiffHeaderLength = 8;
    constexpr std::int64_t kFirstChunk = 12;  // behind "RIFF", the size and "WEBP"
    const auto riffSize = static_cast<std::int64_t>(LittleEndianNumber(file.Read(4, 4)));
    if (riffSize < kFirstChunk - kRiffHeaderLength) throw ReadFailure{};
    // A file cut short is read as far as it goes.
    return {kFirstChunk, std::min(file.Size(), kRiffHeaderLength + riffSize)};
}

std::optional<Chunk> FindWebpChunkBehindPicture(ByteSource& file, std::string_view type) {
    // A still picture is one chunk, stepped over at once; the frames of an animation are
    // stepped over while they are few and large, else the chunks behind them are looked for
    // at the end.
    constexpr std::string_view kFrames[] = {"ANMF"};
    const ChunkList chunks = WebpChunks(file);
    const ChunkWalk walk = WalkChunks(file, kRiffChunks, chunks, type, kFrames, {});
    if (walk.wanted || !walk.pictureAt) return walk.wanted;
    return FindChunkInTail(file, kRiffChunks, chunks, *walk.pictureAt, type, {});
}

std::vector<TiffBlock> FindWebpExif(ByteSource& file) {
    const std::optional<Chunk> exif = FindWebpChunkBehindPicture(file, "EXIF");
    if (!exif) return {};
    return {BlockAfterExifIdentifier(file, exif->data)};
}

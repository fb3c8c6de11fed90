// WebP: the "XMP " chunk of the RIFF file, which follows the picture data.
#include <optional>
#include <string_view>

#include "container/chunk_list.h"
#include "container/format_finders.h"

std::optional<PacketPlace> FindWebpXmp(ByteSource& file) {
    // The chunks behind an animation's frames are looked for at the end, as the EXIF chunk.
    constexpr std::string_view kFrames[] = {"ANMF"};
    const ChunkList chunks = WebpChunks(file);
    const ChunkWalk walk = WalkChunks(file, kRiffChunks, chunks, "XMP ", kFrames, {});
    std::optional<Chunk> xmp = walk.wanted;
    if (!xmp && walk.pictureAt) {
        xmp = FindChunkInTail(file, kRiffChunks, chunks, *walk.pictureAt, "XMP ", {});
    }
    if (!xmp) return std::nullopt;
    return PacketPlace{{xmp->data}, false};
}

// WebP: the "XMP " chunk of the RIFF file, which follows the picture data.
#include <optional>

#include "container/format_finders.h"

std::optional<PacketPlace> FindWebpXmp(ByteSource& file) {
    const std::optional<Chunk> xmp = FindWebpChunkBehindPicture(file, "XMP ");
    if (!xmp) return std::nullopt;
    return PacketPlace{{xmp->data}, false};
}

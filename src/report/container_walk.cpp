#include "report/container_walk.h"

#include <string>
#include <vector>

#include "container/exif_blocks.h"
#include "metadata/directory_walk.h"
#include "metadata/picture_info.h"

namespace {

struct ReadyBlock {
    OpenedBlock opened;
    TiffBlockWalk how;
    std::string mark;
    bool pieced;
};

int KindOf(BlockRole role) {
    switch (role) {
    case BlockRole::ExifDirectory: return kExifDirectory;
    case BlockRole::MakerNote: return kMakerNoteDirectory;
    case BlockRole::GpsDirectory: return kGpsDirectory;
    case BlockRole::FirstDirectory: break;
    }
    return kFirstDirectory;
}

// "II", "MM", or empty when the block has neither at its TIFF header.
std::string ByteOrderMark(const TiffBlock& block, OpenedBlock& opened) {
    constexpr std::int64_t kMarkLength = 2;
    if (TotalLength(block.pieces) < kMarkLength) return {};
    std::string mark = opened.source->Read(opened.tiffHeader, kMarkLength);
    return mark == "II" || mark == "MM" ? mark : std::string();
}

}  // namespace

ContainerWalk WalkContainer(ByteSource& file, ContainerKind kind) {
    const std::vector<TiffBlock> blocks = FindExifBlocks(file, kind);
    if (blocks.empty()) return ContainerWalk::NoExifBlock;

    // Every mark is checked before the first walk, as the JPEG path checks its one.
    std::vector<ReadyBlock> ready;
    for (const TiffBlock& block : blocks) {
        OpenedBlock opened = OpenTiffBlock(file, block.pieces);
        const std::string mark = ByteOrderMark(block, opened);
        // Only the first and the Exif directory are needed for a report.
        const bool needed =
            block.role == BlockRole::FirstDirectory || block.role == BlockRole::ExifDirectory;
        if (mark.empty()) {
            if (!needed) continue;
            return ContainerWalk::NoByteOrderMark;
        }
        const TiffBlockWalk how{KindOf(block.role), mark == "MM", !block.separateDirectories};
        ready.push_back({std::move(opened), how, mark, block.pieces.size() > 1});
    }
    if (ready.empty()) return ContainerWalk::NoExifBlock;
    PicInfo.ByteOrder = ready.front().mark;
    for (ReadyBlock& block : ready) {
        ByteSource& source = *block.opened.source;
        source.Hold(block.opened.tiffHeader, source.Size() - block.opened.tiffHeader);
        WalkTiffBlock(source, block.opened.tiffHeader, block.how);
        // A block in pieces counts its positions from its byte-order mark, not in the file:
        // a thumbnail, XMP or IPTC place in it would point elsewhere.
        if (block.pieced) {
            PicInfo.ThumbnailPosition = PicInfo.ThumbnailLength = 0;
            PicInfo.XmpPacketLength = PicInfo.IptcBlockLength = 0;
        }
    }
    return ContainerWalk::Walked;
}

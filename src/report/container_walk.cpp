#include "report/container_walk.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "container/container_pictures.h"
#include "container/exif_blocks.h"
#include "container/jpeg_segments.h"
#include "metadata/directory_walk.h"
#include "metadata/picture_info.h"
#include "report/preview_choice.h"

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

// The blocks ready to be walked, every mark checked before the first walk, as the JPEG path
// checks its one; nothing when a block needed for the report has no mark.
std::optional<std::vector<ReadyBlock>> ReadyBlocks(ByteSource& file,
                                                   const std::vector<TiffBlock>& blocks) {
    std::vector<ReadyBlock> ready;
    for (const TiffBlock& block : blocks) {
        OpenedBlock opened = OpenTiffBlock(file, block.pieces);
        const std::string mark = ByteOrderMark(block, opened);
        // Only the first and the Exif directory are needed for a report.
        const bool needed =
            block.role == BlockRole::FirstDirectory || block.role == BlockRole::ExifDirectory;
        if (mark.empty()) {
            if (!needed) continue;
            return std::nullopt;
        }
        const TiffBlockWalk how{KindOf(block.role), mark == "MM", !block.separateDirectories,
                                block.bigTiff, block.makersFirstDirectory};
        ready.push_back({std::move(opened), how, mark, block.pieces.size() > 1});
    }
    return ready;
}

// Walks the blocks in order; gives the places of the pictures they point at, or nothing when
// a block is unreadable (the walk ends there).
std::optional<std::vector<FileRange>> WalkBlocks(std::vector<ReadyBlock>& ready,
                                                 std::vector<BlockFindings>& findings) {
    std::vector<FileRange> pictures;
    for (ReadyBlock& block : ready) {
        ByteSource& source = *block.opened.source;
        source.Hold(block.opened.tiffHeader, source.Size() - block.opened.tiffHeader);
        findings.push_back(WalkTiffBlock(source, block.opened.tiffHeader, block.how));
        if (findings.back().unreadable) return std::nullopt;
        // A block in pieces counts its positions from its byte-order mark, not in the file:
        // a thumbnail, picture, XMP or IPTC place in it would point elsewhere.
        if (block.pieced) {
            PicInfo.ThumbnailPosition = PicInfo.ThumbnailLength = 0;
            PicInfo.XmpPacketLength = PicInfo.IptcBlockLength = 0;
            continue;
        }
        for (const PicturePlace& place : findings.back().pictures) {
            pictures.push_back({place.position, place.length});
        }
    }
    return pictures;
}

// A TIFF file's picture size from its first directory, when the Exif directory gave none
// and that directory is the main picture: not a raw file's thumbnail.
void TakeFirstDirectorySize(ByteSource& file, const BlockFindings& first) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::int32_t>::max();
    if (PicInfo.PixelWidth > 0 || PicInfo.PixelHeight > 0 || !first.firstIsMainPicture) return;
    if (!first.width || !first.height || *first.width > kMost || *first.height > kMost) return;
    // Raw files with numbers of their own after the byte order are no TIFF files.
    const std::string_view head = file.View(0, 4);
    if (head != std::string_view("II*\0", 4) && head != std::string_view("MM\0*", 4)) return;
    PicInfo.PixelWidth = static_cast<std::int32_t>(*first.width);
    PicInfo.PixelHeight = static_cast<std::int32_t>(*first.height);
    PicInfo.PixelWidthStored = static_cast<std::uint32_t>(*first.width);
    PicInfo.PixelHeightStored = static_cast<std::uint32_t>(*first.height);
}

}  // namespace

ContainerWalk WalkContainer(ByteSource& file, ContainerKind kind) {
    const std::vector<TiffBlock> blocks = FindExifBlocks(file, kind);
    if (blocks.empty()) return ContainerWalk::NoExifBlock;
    std::optional<std::vector<ReadyBlock>> ready = ReadyBlocks(file, blocks);
    if (!ready) return ContainerWalk::NoByteOrderMark;
    if (ready->empty()) return ContainerWalk::NoExifBlock;
    PicInfo.ByteOrder = ready->front().mark;

    std::vector<BlockFindings> findings;
    std::optional<std::vector<FileRange>> walked = WalkBlocks(*ready, findings);
    if (!walked) return ContainerWalk::Unreadable;
    std::vector<FileRange> pictures = std::move(*walked);
    const BlockFindings first = findings.front();
    if (kind == ContainerKind::Tiff) TakeFirstDirectorySize(file, first);

    // Panasonic's raw directory embeds a JPEG picture with the EXIF data as the camera
    // writes it; that data is walked behind the raw file's own.
    if (const std::optional<PicturePlace> embedded = first.embeddedJpeg) {
        const FileRange jpeg{embedded->position, embedded->length};
        if (RangeInside(jpeg.offset, jpeg.length, file.Size())) {
            pictures.push_back(jpeg);
            std::optional<std::vector<ReadyBlock>> inner =
                ReadyBlocks(file, FindEmbeddedJpegExif(file, jpeg));
            if (inner && !WalkBlocks(*inner, findings)) return ContainerWalk::Unreadable;
        }
    }

    const std::vector<FileRange> ownPictures = FindContainerPictures(file, kind);
    pictures.insert(pictures.end(), ownPictures.begin(), ownPictures.end());
    ChoosePreview(file, pictures);
    return ContainerWalk::Walked;
}

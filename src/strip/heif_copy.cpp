// HEIF and AVIF: the boxes stay as they are, so that every item offset stays valid; the
// metadata items' data are overwritten in place by as many bytes.
#include <optional>
#include <string>
#include <vector>

#include "container/exif_blocks.h"
#include "strip/container_copies.h"
#include "strip/exif_essentials.h"
#include "strip/exif_location.h"

namespace {

// The TIFF block of the Exif item, which must lie in one piece to be changed in place.
std::optional<FileRange> ExifBlock(ByteSource& photo) {
    const std::vector<TiffBlock> blocks = FindExifBlocks(photo, ContainerKind::Heif);
    if (blocks.empty() || blocks.front().pieces.empty()) return std::nullopt;
    if (blocks.front().pieces.size() > 1) {
        throw StripFailure{"the EXIF data lie in several pieces of the file"};
    }
    return blocks.front().pieces.front();
}

// The block overwritten by what it keeps, then zero bytes up to its old length.
void OverwriteWithEssentials(ByteSource& photo, const FileRange& block, CopyEdits& edits) {
    const std::string_view old = photo.View(block.offset, block.length);
    std::string kept = EssentialExif(old).value_or(EmptyTiffBlock(old.substr(0, 2) == "MM"));
    if (kept.size() > old.size()) kept = EmptyTiffBlock(old.substr(0, 2) == "MM");
    if (kept.size() > old.size()) kept.clear();
    kept.resize(old.size(), '\0');
    edits.Overwrite(block.offset, std::move(kept));
}

}  // namespace

CopyEdits PlanHeifCopy(ByteSource& photo, StripMode mode) {
    CopyEdits edits;
    if (const std::optional<FileRange> block = ExifBlock(photo)) {
        if (mode == StripMode::Location) {
            EraseGpsDirectory(photo.View(block->offset, block->length), block->offset, edits);
        } else {
            OverwriteWithEssentials(photo, *block, edits);
        }
    }
    return edits;
}

// HEIF and AVIF: the boxes stay as they are, so that every item offset stays valid; the
// metadata items' data (the Exif item, the first XMP item, the thumbnails) are overwritten in
// place by as many bytes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "container/exif_blocks.h"
#include "container/format_finders.h"
#include "strip/container_copies.h"
#include "strip/exif_essentials.h"
#include "strip/exif_location.h"
#include "strip/xmp_location.h"

namespace {

std::string WithoutLocation(const std::string& block) {
    CopyEdits edits;
    if (!EraseGpsDirectory(block, 0, edits)) return block;
    return ApplyEdits(block, std::move(edits));
}

// The new bytes of an item put back into the pieces of the file that held the old ones.
void OverwritePieces(const std::vector<FileRange>& pieces, const std::string& old,
                     const std::string& changed, CopyEdits& edits) {
    std::size_t at = 0;
    for (const FileRange& piece : pieces) {
        const auto length = static_cast<std::size_t>(piece.length);
        if (old.compare(at, length, changed, at, length) != 0) {
            edits.Overwrite(piece.offset, changed.substr(at, length));
        }
        at += length;
    }
}

// The XMP packet without its GPS properties, or without anything unless it is a gain map's
// own, which the HDR picture needs.
std::string XmpWithout(const std::string& packet, StripMode mode) {
    if (mode == StripMode::Location) {
        CopyEdits edits;
        if (!BlankGpsProperties(packet, 0, edits)) return packet;
        return ApplyEdits(packet, std::move(edits));
    }
    return IsGainMapXmp(packet) ? packet : EmptyXmpPacket(packet.size());
}

// A thumbnail item is made one that no reader shows, in place so that every offset stays: its
// entry is marked hidden and given an item type no reader decodes, its data are zero bytes.
// Its reference stays, as readers take an image item without one for a picture to show.
void WithoutThumbnails(ByteSource& photo, CopyEdits& edits) {
    constexpr char kHidden = 1;
    for (const HeifThumbnail& thumbnail : FindHeifThumbnails(photo)) {
        edits.Overwrite(thumbnail.entryTypeAt, "free");
        const std::string flags = photo.Read(thumbnail.entryFlagsAt, 1);
        edits.Overwrite(thumbnail.entryFlagsAt, std::string(1, static_cast<char>(flags[0] | kHidden)));
        for (const FileRange& piece : thumbnail.pieces) edits.Fill(piece, '\0');
    }
}

// The Exif and XMP items' data sharing bytes would change each other: what one keeps, the
// other's change may remove, so that no copy could be told complete. Such a file is refused.
void RefuseSharedBytes(std::vector<FileRange> pieces) {
    std::sort(pieces.begin(), pieces.end(), [](const FileRange& one, const FileRange& other) {
        return one.offset < other.offset;
    });
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const FileRange& before = pieces[i - 1];
        if (before.length > 0 && pieces[i].length > 0 &&
            pieces[i].offset < before.offset + before.length) {
            throw StripFailure{"its metadata items share their data"};
        }
    }
}

}  // namespace

CopyEdits PlanHeifCopy(ByteSource& photo, StripMode mode) {
    const std::vector<TiffBlock> blocks = FindExifBlocks(photo, ContainerKind::Heif);
    const std::vector<FileRange> exifPieces =
        blocks.empty() ? std::vector<FileRange>{} : blocks.front().pieces;
    const std::vector<FileRange> xmpPieces =
        FindHeifItemPieces(photo, {"mime", "application/rdf+xml"}).value_or(std::vector<FileRange>{});
    // A thumbnail's data shared with another item fail the thumbnails' lookup.
    std::vector<FileRange> itemPieces = exifPieces;
    itemPieces.insert(itemPieces.end(), xmpPieces.begin(), xmpPieces.end());
    RefuseSharedBytes(std::move(itemPieces));

    CopyEdits edits;
    if (!exifPieces.empty()) {
        PiecedByteSource item(photo, exifPieces);
        const std::string block = item.Read(0, item.Size());
        const std::string changed =
            mode == StripMode::Location ? WithoutLocation(block) : EssentialExifOfSameLength(block);
        OverwritePieces(exifPieces, block, changed, edits);
    }
    if (!xmpPieces.empty()) {
        PiecedByteSource item(photo, xmpPieces);
        const std::string packet = item.Read(0, item.Size());
        OverwritePieces(xmpPieces, packet, XmpWithout(packet, mode), edits);
    }
    if (mode == StripMode::AllMetadata) WithoutThumbnails(photo, edits);
    return edits;
}

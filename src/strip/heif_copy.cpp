// HEIF and AVIF: the boxes stay as they are, so that every item offset stays valid; the
// metadata items' data (the Exif item, the first XMP item) are overwritten in place by as
// many bytes.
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

// What the block keeps, then zero bytes up to its old length.
std::string WithEssentials(const std::string& block) {
    const bool bigEndian = block.substr(0, 2) == "MM";
    std::string kept = EssentialExif(block).value_or(EmptyTiffBlock(bigEndian));
    if (kept.size() > block.size()) kept = EmptyTiffBlock(bigEndian);
    if (kept.size() > block.size()) kept.clear();
    kept.resize(block.size(), '\0');
    return kept;
}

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

// The XMP packet without its GPS properties, or without anything (spaces in a packet of no
// property) unless it is a gain map's own, which the HDR picture needs.
std::string XmpWithout(const std::string& packet, StripMode mode) {
    if (mode == StripMode::Location) {
        CopyEdits edits;
        if (!BlankGpsProperties(packet, 0, edits)) return packet;
        return ApplyEdits(packet, std::move(edits));
    }
    constexpr std::string_view kGainMapNamespaces[] = {"http://ns.apple.com/HDRGainMap/1.0/",
                                                       "http://ns.adobe.com/hdr-gain-map/1.0/"};
    for (const std::string_view gainMap : kGainMapNamespaces) {
        if (packet.find(gainMap) != std::string::npos) return packet;
    }
    const std::string head =
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
    const std::string tail = "<?xpacket end='w'?>";
    if (head.size() + tail.size() > packet.size()) return std::string(packet.size(), ' ');
    return head + std::string(packet.size() - head.size() - tail.size(), ' ') + tail;
}

}  // namespace

CopyEdits PlanHeifCopy(ByteSource& photo, StripMode mode) {
    CopyEdits edits;
    const std::vector<TiffBlock> blocks = FindExifBlocks(photo, ContainerKind::Heif);
    if (!blocks.empty() && !blocks.front().pieces.empty()) {
        const std::vector<FileRange>& pieces = blocks.front().pieces;
        PiecedByteSource item(photo, pieces);
        const std::string block = item.Read(0, item.Size());
        const std::string changed =
            mode == StripMode::Location ? WithoutLocation(block) : WithEssentials(block);
        OverwritePieces(pieces, block, changed, edits);
    }
    if (const std::optional<std::vector<FileRange>> pieces =
            FindHeifItemPieces(photo, {"mime", "application/rdf+xml"})) {
        PiecedByteSource item(photo, *pieces);
        const std::string packet = item.Read(0, item.Size());
        OverwritePieces(*pieces, packet, XmpWithout(packet, mode), edits);
    }
    return edits;
}

// HEIF and AVIF: the item of type "Exif", found through the boxes meta, iinf, infe and iloc,
// and the pieces of any item so found.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "container/byte_fields.h"
#include "container/field_reader.h"
#include "container/format_finders.h"
#include "container/iso_boxes.h"

namespace {

// The bytes of item entries an iloc box is read through in search of the Exif item's: a
// million items or more, far beyond any file's, little enough that a crafted box costs a
// moment. The extents of the items passed over are stepped over, not read.
constexpr std::int64_t kMostLocationBytes = 16 * 1024 * 1024;

// Constructions of an item's data: extents in the file, or in the meta box's idat box.
constexpr std::uint64_t kFileOffsets = 0;
constexpr std::uint64_t kIdatOffsets = 1;

struct Extent {
    std::uint64_t offset;
    std::uint64_t length;  // 0: to the end of where the data lies
};

struct ItemLocation {
    std::uint64_t construction = kFileOffsets;
    std::uint64_t dataReference = 0;
    std::uint64_t baseOffset = 0;
    std::vector<Extent> extents;
};

// The content type of a "mime" item: behind the item's name, each ended by a NUL.
bool HasContentType(ByteSource& file, FieldReader& fields, std::string_view contentType) {
    constexpr std::int64_t kMostNamesLength = 1024;
    const std::string names = file.Read(fields.Position(), std::min(fields.Left(), kMostNamesLength));
    const std::size_t nameEnd = names.find('\0');
    if (nameEnd == std::string::npos) return false;
    const std::size_t typeEnd = names.find('\0', nameEnd + 1);
    return typeEnd != std::string::npos &&
           std::string_view(names).substr(nameEnd + 1, typeEnd - nameEnd - 1) == contentType;
}

// An item information entry of version 2 or 3 (the ones that have an item type) of the
// wanted kind: the item's ID.
std::optional<std::uint64_t> ItemOf(ByteSource& file, const Box& entry, const HeifItemKind& wanted) {
    if (entry.type != "infe") return std::nullopt;
    const FullBoxContent info = ReadFullBox(file, entry);
    if (info.version != 2 && info.version != 3) return std::nullopt;
    FieldReader fields(file, info.rest.start, info.rest.end);
    const std::uint64_t id = fields.Number(info.version == 2 ? 2 : 4);
    fields.Skip(2);  // item protection index
    if (fields.Bytes(4) != wanted.type) return std::nullopt;
    if (!wanted.contentType.empty() && !HasContentType(file, fields, wanted.contentType)) {
        return std::nullopt;
    }
    return id;
}

std::optional<std::uint64_t> FindItem(ByteSource& file, const Box& iinf, const HeifItemKind& wanted) {
    const FullBoxContent info = ReadFullBox(file, iinf);
    FieldReader fields(file, info.rest.start, info.rest.end);
    fields.Skip(info.version == 0 ? 2 : 4);  // entry count: the entries are read as boxes
    std::optional<std::uint64_t> id;
    FirstBoxWhere(file, {fields.Position(), iinf.end}, [&](const Box& entry) {
        id = ItemOf(file, entry, wanted);
        return id.has_value();
    });
    return id;
}

int FieldSize(std::uint64_t nibble) {
    if (nibble != 0 && nibble != 4 && nibble != 8) throw ReadFailure{};
    return static_cast<int>(nibble);
}

// The locations of the items for which `wanted` is true, in the order of the box, until
// `found` is true of one; the extents of the other items are stepped over.
void VisitItemLocations(ByteSource& file, const Box& iloc,
                        const std::function<bool(std::uint64_t)>& wanted,
                        const std::function<bool(std::uint64_t, const ItemLocation&)>& found) {
    const FullBoxContent info = ReadFullBox(file, iloc);
    if (info.version > 2) throw ReadFailure{};
    FieldReader fields(file, info.rest.start, info.rest.end);
    const std::uint64_t sizes = fields.Number(1);
    const int offsetSize = FieldSize(sizes >> 4);
    const int lengthSize = FieldSize(sizes & 0xF);
    const std::uint64_t moreSizes = fields.Number(1);
    const int baseOffsetSize = FieldSize(moreSizes >> 4);
    const int indexSize = info.version == 0 ? 0 : FieldSize(moreSizes & 0xF);
    const int idSize = info.version < 2 ? 2 : 4;

    const std::uint64_t count = fields.Number(idSize);
    const std::int64_t entryBytes = idSize + (info.version > 0 ? 2 : 0) + 2 + baseOffsetSize + 2;
    const std::int64_t extentBytes = indexSize + offsetSize + lengthSize;
    std::int64_t bytesRead = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        bytesRead += entryBytes;
        if (bytesRead > kMostLocationBytes) throw ReadFailure{};
        ItemLocation location;
        const std::uint64_t id = fields.Number(idSize);
        if (info.version > 0) location.construction = fields.Number(2) & 0xF;
        location.dataReference = fields.Number(2);
        location.baseOffset = fields.Number(baseOffsetSize);
        const std::uint64_t extents = fields.Number(2);
        if (!wanted(id)) {
            fields.Skip(static_cast<std::int64_t>(extents) * extentBytes);
            continue;
        }
        bytesRead += static_cast<std::int64_t>(extents) * extentBytes;
        if (bytesRead > kMostLocationBytes) throw ReadFailure{};
        for (std::uint64_t e = 0; e < extents; ++e) {
            fields.Skip(indexSize);
            const std::uint64_t offset = fields.Number(offsetSize);
            location.extents.push_back({offset, fields.Number(lengthSize)});
        }
        if (found(id, location)) return;
    }
}

std::optional<ItemLocation> FindItemLocation(ByteSource& file, const Box& iloc,
                                             std::uint64_t item) {
    std::optional<ItemLocation> location;
    VisitItemLocations(
        file, iloc, [&](std::uint64_t id) { return id == item; },
        [&](std::uint64_t, const ItemLocation& found) {
            location = found;
            return true;
        });
    return location;
}

// True when two of the pieces share a byte. Pieces that do not overlap all lie in the file,
// so that together they are never longer than it is.
bool Overlapping(std::vector<FileRange> pieces) {
    std::sort(pieces.begin(), pieces.end(),
              [](const FileRange& a, const FileRange& b) { return a.offset < b.offset; });
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].offset - pieces[i - 1].offset < pieces[i - 1].length) return true;
    }
    return false;
}

// The stretches of the file that hold the item's data, in order; they never overlap.
std::vector<FileRange> ItemPieces(ByteSource& file, const BoxList& metaContent,
                                  const ItemLocation& location) {
    // Only data in this file, at file offsets or inside the idat box.
    if (location.dataReference != 0) throw ReadFailure{};
    FileRange where{0, file.Size()};
    if (location.construction == kIdatOffsets) {
        const std::optional<Box> idat = FindBox(file, metaContent, "idat");
        if (!idat) throw ReadFailure{};
        where = {idat->content, idat->end - idat->content};
    } else if (location.construction != kFileOffsets) {
        throw ReadFailure{};
    }

    std::vector<FileRange> pieces;
    for (const Extent& extent : location.extents) {
        if (extent.offset > std::numeric_limits<std::uint64_t>::max() - location.baseOffset) {
            throw ReadFailure{};
        }
        const std::int64_t offset = AsPosition(location.baseOffset + extent.offset);
        if (offset > where.length) throw ReadFailure{};
        const std::int64_t length =
            extent.length == 0 ? where.length - offset : AsPosition(extent.length);
        if (!RangeInside(offset, length, where.length)) throw ReadFailure{};
        pieces.push_back({where.offset + offset, length});
    }
    if (Overlapping(pieces)) throw ReadFailure{};
    return pieces;
}

// The item information entry of the item `item`, of any version that has an item ID.
std::optional<Box> EntryOf(ByteSource& file, const Box& iinf, std::uint64_t item) {
    const FullBoxContent info = ReadFullBox(file, iinf);
    FieldReader fields(file, info.rest.start, info.rest.end);
    fields.Skip(info.version == 0 ? 2 : 4);
    return FirstBoxWhere(file, {fields.Position(), iinf.end}, [&](const Box& entry) {
        if (entry.type != "infe") return false;
        const FullBoxContent content = ReadFullBox(file, entry);
        FieldReader id(file, content.rest.start, content.rest.end);
        return id.Number(content.version >= 3 ? 4 : 2) == item;
    });
}

// The pieces without their first `count` bytes.
std::vector<FileRange> WithoutFront(const std::vector<FileRange>& pieces, std::int64_t count) {
    std::vector<FileRange> rest;
    for (FileRange piece : pieces) {
        const std::int64_t dropped = std::min(count, piece.length);
        count -= dropped;
        piece.offset += dropped;
        piece.length -= dropped;
        if (piece.length > 0) rest.push_back(piece);
    }
    return rest;
}

}  // namespace

std::optional<std::vector<FileRange>> FindHeifItemPieces(ByteSource& file,
                                                        const HeifItemKind& wanted) {
    const BoxList top{0, file.Size()};
    const std::optional<Box> meta = FindBox(file, top, "meta");
    if (!meta) return std::nullopt;
    const BoxList metaContent = ReadFullBox(file, *meta).rest;
    const std::optional<Box> iinf = FindBox(file, metaContent, "iinf");
    if (!iinf) return std::nullopt;
    const std::optional<std::uint64_t> item = FindItem(file, *iinf, wanted);
    if (!item) return std::nullopt;

    // An item that cannot be located is a broken file, not one without the item.
    const std::optional<Box> iloc = FindBox(file, metaContent, "iloc");
    if (!iloc) throw ReadFailure{};
    const std::optional<ItemLocation> location = FindItemLocation(file, *iloc, *item);
    if (!location) throw ReadFailure{};
    return ItemPieces(file, metaContent, *location);
}

std::vector<HeifThumbnail> FindHeifThumbnails(ByteSource& file) {
    const std::optional<Box> meta = FindBox(file, {0, file.Size()}, "meta");
    if (!meta) return {};
    const BoxList metaContent = ReadFullBox(file, *meta).rest;
    const std::optional<Box> iref = FindBox(file, metaContent, "iref");
    if (!iref) return {};
    const FullBoxContent references = ReadFullBox(file, *iref);
    std::vector<std::uint64_t> items;
    FirstBoxWhere(file, references.rest, [&](const Box& reference) {
        if (reference.type != "thmb") return false;
        FieldReader fields(file, reference.content, reference.end);
        items.push_back(fields.Number(references.version == 0 ? 2 : 4));
        return false;
    });
    if (items.empty()) return {};
    const std::optional<Box> iinf = FindBox(file, metaContent, "iinf");
    const std::optional<Box> iloc = FindBox(file, metaContent, "iloc");
    if (!iinf || !iloc) throw ReadFailure{};
    std::vector<HeifThumbnail> thumbnails;
    for (const std::uint64_t item : items) {
        const std::optional<Box> entry = EntryOf(file, *iinf, item);
        const std::optional<ItemLocation> location = FindItemLocation(file, *iloc, item);
        if (!entry || !location) throw ReadFailure{};
        const FullBoxContent content = ReadFullBox(file, *entry);
        if (content.version != 2 && content.version != 3) throw ReadFailure{};
        // Behind the item ID and the protection index.
        const std::int64_t typeAt = content.rest.start + (content.version == 2 ? 2 : 4) + 2;
        if (!RangeInside(typeAt, 4, content.rest.end)) throw ReadFailure{};
        thumbnails.push_back({entry->content + 3, typeAt, ItemPieces(file, metaContent, *location)});
    }
    // A thumbnail's data shared with another item are that item's too.
    const auto thumbnail = [&](std::uint64_t id) {
        return std::find(items.begin(), items.end(), id) != items.end();
    };
    VisitItemLocations(
        file, *iloc, [&](std::uint64_t id) { return !thumbnail(id); },
        [&](std::uint64_t, const ItemLocation& location) {
            for (const FileRange& piece : ItemPieces(file, metaContent, location)) {
                for (HeifThumbnail& found : thumbnails) {
                    std::vector<FileRange> both = found.pieces;
                    both.push_back(piece);
                    if (Overlapping(both)) throw ReadFailure{};
                }
            }
            return false;
        });
    return thumbnails;
}

std::vector<TiffBlock> FindHeifExif(ByteSource& file) {
    const std::optional<std::vector<FileRange>> found = FindHeifItemPieces(file, {"Exif", {}});
    if (!found) return {};
    const std::vector<FileRange>& pieces = *found;

    // The item starts with the offset of the TIFF header from the end of that field.
    constexpr std::int64_t kOffsetFieldSize = 4;
    PiecedByteSource data(file, pieces);
    if (data.Size() < kOffsetFieldSize) throw ReadFailure{};
    const std::uint64_t headerOffset = BigEndianNumber(data.Read(0, kOffsetFieldSize));
    return {{BlockRole::FirstDirectory,
             WithoutFront(pieces, kOffsetFieldSize + static_cast<std::int64_t>(headerOffset)),
             false}};
}

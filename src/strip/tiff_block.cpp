/*
 * Turns a TIFF block held in memory into positions counted from its first byte. The constructor
 * settles the byte order, and Number applies it to the fields read afterwards, checking the range
 * before it touches a byte. Directory builds its entries from Number; Pointed finds an entry with
 * FindEntry and hands its offset to Directory. A header or directory outside the block throws
 * ReadFailure, while an entry whose value lies outside is kept with an empty value.
 */
#include "strip/tiff_block.h"

#include "metadata/byte_source.h"

namespace {

// Bytes per element of the TIFF field types 1 to 13; 0 for a type the writer does not know.
std::int64_t TypeSize(std::uint16_t type) {
    constexpr std::int64_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < std::size(kSizes) ? kSizes[type] : 0;
}

constexpr std::int64_t kCountLength = 2;
constexpr std::int64_t kNextOffsetLength = 4;

}  // namespace

TiffBlockReader::TiffBlockReader(std::string_view block) : block_(block) {
    if (block.size() < 8) throw ReadFailure{};
    const std::string_view mark = block.substr(0, 2);
    if (mark != "II" && mark != "MM") throw ReadFailure{};
    bigEndian_ = mark == "MM";
    // bigEndian_ has to be set before this read: the bytes 2A 00 give 42 under "II" but 10752
    // under "MM".
    if (Number(2, 2) != 42) throw ReadFailure{};
}

std::uint32_t TiffBlockReader::Number(std::int64_t at, int width) const {
    const auto size = static_cast<std::int64_t>(block_.size());
    if (!RangeInside(at, width, size)) throw ReadFailure{};
    std::uint32_t number = 0;
    for (int i = 0; i < width; ++i) {
        const int index = bigEndian_ ? i : width - 1 - i;
        number = number << 8 | static_cast<unsigned char>(block_[static_cast<std::size_t>(at + index)]);
    }
    return number;
}

TiffDirectory TiffBlockReader::Directory(std::int64_t offset) const {
    const auto size = static_cast<std::int64_t>(block_.size());
    TiffDirectory directory;
    directory.at = offset;
    const std::int64_t count = Number(offset, 2);
    const std::int64_t entriesAt = offset + kCountLength;
    if (!RangeInside(entriesAt, count * kEntryLength, size)) throw ReadFailure{};
    for (std::int64_t i = 0; i < count; ++i) {
        TiffEntry entry;
        entry.at = entriesAt + i * kEntryLength;
        entry.tag = static_cast<std::uint16_t>(Number(entry.at, 2));
        entry.type = static_cast<std::uint16_t>(Number(entry.at + 2, 2));
        entry.count = Number(entry.at + 4, 4);
        // The product is 64 bits wide, so a count near 2^32 does not wrap. An unknown type gives
        // length 0 and so an inline entry with an empty value.
        const std::int64_t length = TypeSize(entry.type) * entry.count;
        entry.inline_ = length <= 4;
        if (entry.inline_) {
            entry.value = {entry.at + 8, length};
        } else if (const std::int64_t at = Number(entry.at + 8, 4); RangeInside(at, length, size)) {
            entry.value = {at, length};
        }
        directory.entries.push_back(entry);
    }
    // Some writers leave out the next-directory offset of a last directory.
    const std::int64_t entriesEnd = entriesAt + count * kEntryLength;
    // Two entries in a directory at 8 start at 10 and end at 34, so end is 38, or the block's size
    // if that is less.
    directory.end = std::min(size, entriesEnd + kNextOffsetLength);
    return directory;
}

std::optional<TiffDirectory> TiffBlockReader::Pointed(const TiffDirectory& directory,
                                                      std::uint16_t tag) const {
    // As the report's walk follows it: the entry's offset field, whatever its type.
    const TiffEntry* entry = FindEntry(directory, tag);
    if (!entry) return std::nullopt;
    const std::uint32_t offset = Number(entry->at + 8, 4);
    // Refuses a directory that points at itself. Directory follows no pointers, so each call goes
    // one level down.
    if (offset == directory.at) throw ReadFailure{};
    return Directory(offset);
}

const TiffEntry* FindEntry(const TiffDirectory& directory, std::uint16_t tag) {
    for (const TiffEntry& entry : directory.entries) {
        if (entry.tag == tag) return &entry;
    }
    return nullptr;
}

#include "strip/exif_location.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "strip/tiff_block.h"

namespace {

// The ranges in order, those that touch or overlap joined.
std::vector<FileRange> Joined(std::vector<FileRange> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const FileRange& one, const FileRange& other) {
        return one.offset < other.offset;
    });
    std::vector<FileRange> joined;
    for (const FileRange& range : ranges) {
        if (!joined.empty() && range.offset <= joined.back().offset + joined.back().length) {
            FileRange& last = joined.back();
            last.length = std::max(last.length, range.offset + range.length - last.offset);
        } else {
            joined.push_back(range);
        }
    }
    return joined;
}

// The first directory without the entry at `removed`: its count one less, the entries behind
// it moved up, then the next-directory offset, then zero bytes for the entry that went.
std::string WithoutEntry(std::string_view block, const TiffDirectory& directory,
                         const TiffEntry& removed, bool bigEndian) {
    const auto count = static_cast<std::uint16_t>(directory.entries.size() - 1);
    std::string bytes;
    bytes += static_cast<char>(bigEndian ? count >> 8 : count & 0xFF);
    bytes += static_cast<char>(bigEndian ? count & 0xFF : count >> 8);
    const auto at = [](std::int64_t offset) { return static_cast<std::size_t>(offset); };
    bytes += block.substr(at(directory.at + 2), at(removed.at - directory.at - 2));
    bytes += block.substr(at(removed.at + kEntryLength),
                          at(directory.end - removed.at - kEntryLength));
    bytes.append(static_cast<std::size_t>(kEntryLength), '\0');
    return bytes;
}

}  // namespace

bool EraseGpsDirectory(std::string_view block, std::int64_t blockAt, CopyEdits& edits) {
    const TiffBlockReader reader(block);
    const TiffDirectory first = reader.Directory(reader.FirstDirectory());
    const TiffEntry* pointer = FindEntry(first, kGpsPointerTag);
    if (!pointer) return false;
    // A pointer that leads nowhere readable goes alone: no reader finds a position then.
    std::optional<TiffDirectory> gps;
    try {
        gps = reader.Pointed(first, kGpsPointerTag);
    } catch (const ReadFailure&) {
    }
    if (gps) {
        std::vector<FileRange> zeroed{{gps->at, gps->end - gps->at}};
        for (const TiffEntry& entry : gps->entries) {
            if (!entry.inline_ && entry.value.length > 0) zeroed.push_back(entry.value);
        }
        for (FileRange range : Joined(std::move(zeroed))) {
            range.offset += blockAt;
            edits.Fill(range, '\0');
        }
    }
    edits.Overwrite(blockAt + first.at, WithoutEntry(block, first, *pointer, reader.BigEndian()));
    return true;
}

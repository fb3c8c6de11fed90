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

// The first directory without the entries of `tag`: its count less, the other entries moved
// up, then the next-directory offset, then zero bytes where the entries that went stood.
std::string WithoutEntries(std::string_view block, const TiffDirectory& directory,
                           std::uint16_t tag, bool bigEndian) {
    std::string entries;
    std::uint16_t count = 0;
    for (const TiffEntry& entry : directory.entries) {
        if (entry.tag == tag) continue;
        entries += block.substr(static_cast<std::size_t>(entry.at), kEntryLength);
        ++count;
    }
    std::string bytes;
    bytes += static_cast<char>(bigEndian ? count >> 8 : count & 0xFF);
    bytes += static_cast<char>(bigEndian ? count & 0xFF : count >> 8);
    bytes += entries;
    const std::int64_t entriesEnd =
        directory.at + 2 + static_cast<std::int64_t>(directory.entries.size()) * kEntryLength;
    bytes += block.substr(static_cast<std::size_t>(entriesEnd),
                          static_cast<std::size_t>(directory.end - entriesEnd));
    bytes.resize(static_cast<std::size_t>(directory.end - directory.at), '\0');
    return bytes;
}

// The GPS directory the entry points at, when it can be read.
std::optional<TiffDirectory> GpsDirectory(const TiffBlockReader& reader, const TiffEntry& entry) {
    try {
        TiffDirectory pointer;
        pointer.entries.push_back(entry);
        pointer.at = -1;
        return reader.Pointed(pointer, kGpsPointerTag);
    } catch (const ReadFailure&) {
        return std::nullopt;
    }
}


bool Overlap(const FileRange& one, const FileRange& other) {
    return one.offset < other.offset + other.length && other.offset < one.offset + one.length;
}

// The other directories of the block, which a GPS pointer may lead into as well.
std::vector<FileRange> OtherDirectories(const TiffBlockReader& reader, const TiffDirectory& first) {
    std::vector<FileRange> directories{{first.at, first.end - first.at}};
    const auto add = [&](const std::optional<TiffDirectory>& directory) {
        if (directory) directories.push_back({directory->at, directory->end - directory->at});
    };
    try {
        const std::optional<TiffDirectory> exif = reader.Pointed(first, kExifPointerTag);
        add(exif);
        if (exif) add(reader.Pointed(*exif, kInteropPointerTag));
        if (first.end - first.at >= 4) {
            if (const std::uint32_t next = reader.Number(first.end - 4, 4); next != 0) {
                add(reader.Directory(next));
            }
        }
    } catch (const ReadFailure&) {
    }
    return directories;
}

}  // namespace

bool EraseGpsDirectory(std::string_view block, std::int64_t blockAt, CopyEdits& edits) {
    const TiffBlockReader reader(block);
    const TiffDirectory first = reader.Directory(reader.FirstDirectory());
    // Every pointer goes, also a second one that a reader might follow once the first is gone.
    // A directory that cannot be read, or that is another directory as well (writers have
    // pointed at the Exif directory), is left as it is.
    if (!FindEntry(first, kGpsPointerTag)) return false;
    const std::vector<FileRange> others = OtherDirectories(reader, first);
    std::vector<FileRange> zeroed;
    for (const TiffEntry& entry : first.entries) {
        if (entry.tag != kGpsPointerTag) continue;
        const std::optional<TiffDirectory> gps = GpsDirectory(reader, entry);
        if (!gps) continue;
        const FileRange directory{gps->at, gps->end - gps->at};
        if (std::any_of(others.begin(), others.end(),
                        [&](const FileRange& other) { return Overlap(directory, other); })) {
            continue;
        }
        zeroed.push_back(directory);
        for (const TiffEntry& value : gps->entries) {
            if (!value.inline_ && value.value.length > 0) zeroed.push_back(value.value);
        }
    }
    for (FileRange range : Joined(std::move(zeroed))) {
        range.offset += blockAt;
        edits.Fill(range, '\0');
    }
    edits.Overwrite(blockAt + first.at,
                    WithoutEntries(block, first, kGpsPointerTag, reader.BigEndian()));
    return true;
}

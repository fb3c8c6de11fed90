#include "metadata/directory_walk.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "common/text_helpers.h"
#include "metadata/makernotes/maker_notes.h"
#include "metadata/packet_entries.h"
#include "metadata/picture_info.h"
#include "metadata/tag_interpretation.h"
#include "metadata/thumbnail_place.h"
#include "metadata/value_decoding.h"

namespace {

constexpr int kExifPointerTag = 0x8769;
constexpr int kMakerNoteTag = 0x927C;
constexpr int kPrivateDataTag = 0xC634;
constexpr int kGpsPointerTag = 0x8825;
constexpr int kInteropPointerTag = 0xA005;
constexpr std::int64_t kEntrySize = 12;

// What one walk may cost, far beyond what any camera or scanner writes, so that a crafted
// block costs no more than a moment: the directories it chains one behind another (the chain
// ends there), and the directories and bytes it reads (beyond them a directory fails as one
// read twice does).
constexpr int kMostChained = 16 * 1024;
constexpr std::size_t kMostDirectories = 32 * 1024;
constexpr std::int64_t kMostBytesRead = 16 * 1024 * 1024;

// How the walk came to a directory.
enum class Reached {
    AsFirst,
    ThroughChain,
    ThroughExifPointer,
    ThroughMakerNote,
    ThroughGpsPointer,
    ThroughInteropPointer,
};

// The maker note's length, the origin of its offsets and the byte order where it has none of
// its own, and whether the Make may tell whose it is.
struct MakerNoteSite {
    std::int64_t length = 0;
    std::int64_t header = 0;
    bool bigEndian = false;
    bool byMake = true;
};

struct Directory {
    std::int64_t position;
    int kind;
    Reached reached;
    // The origin of its offsets and its byte order: the block's, or a maker note's own.
    std::int64_t header;
    bool bigEndian;
};

struct WalkState {
    ByteSource& file;
    std::int64_t header;  // those of the directory being read
    bool bigEndian;
    std::int64_t blockHeader;
    bool blockBigEndian;
    std::optional<std::int64_t> exifTarget;
    std::optional<std::int64_t> makerNoteTarget;
    MakerNoteSite makerNote;
    std::optional<std::int64_t> gpsTarget;
    std::optional<std::int64_t> interopTarget;
    // A directory that a maker note's entry points at, and its kind.
    std::optional<std::int64_t> subTarget;
    int subKind = 0;
    std::unordered_set<std::int64_t> directoriesRead;
    std::int64_t bytesLeft = kMostBytesRead;
    int chainedLeft = kMostChained;
    ThumbnailEntries thumbnail;
    // The entries of the directory being read, and a big-endian value put in order: kept
    // between directories, so that their room is made once.
    std::string entries;
    std::string orderedValue;
};

// The number in the structure field of `Width` (2 or 4) bytes at the start of `bytes`,
// which holds at least that many, read in the block's byte order: what ReadUInt16LE or
// ReadInt32LE give for the field, reversed first in a big-endian block.
template <std::size_t Width>
std::uint32_t FieldNumber(const WalkState& walk, std::string_view bytes) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < Width; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        number = walk.bigEndian ? number << 8 | byte : number | std::uint32_t{byte} << (8 * i);
    }
    return number;
}

template <std::size_t Width>
std::uint32_t ReadField(WalkState& walk, std::int64_t position) {
    return FieldNumber<Width>(walk, walk.file.View(position, Width));
}

// The bytes at `position`, counted against what the walk may read.
std::string_view ReadCounted(WalkState& walk, std::int64_t position, std::int64_t length) {
    if (length > walk.bytesLeft) throw ReadFailure{};
    walk.bytesLeft -= length;
    return walk.file.View(position, length);
}

// The width over which a big-endian value's bytes are reversed: each element, and each
// half of a rational.
int ElementWidth(int type) {
    constexpr int kRational = 5;
    constexpr int kSignedRational = 10;
    return type == kRational || type == kSignedRational ? 4 : TypeSize(type);
}

// A big-endian value with its numbers in little-endian order, in `walk.orderedValue`.
std::string_view LittleEndianValue(WalkState& walk, std::string_view value, int type) {
    const std::size_t width = static_cast<std::size_t>(ElementWidth(type));
    if (width < 2) return value;
    std::string& ordered = walk.orderedValue;
    ordered.assign(value);
    for (std::size_t i = 0; i + width <= ordered.size(); i += width) {
        std::reverse(ordered.begin() + static_cast<std::ptrdiff_t>(i),
                     ordered.begin() + static_cast<std::ptrdiff_t>(i + width));
    }
    return ordered;
}

void RecordTarget(std::optional<std::int64_t>& target, std::int64_t position) {
    if (!target) target = position;
}

// A DNG keeps the maker note of the camera's file in its private data, whose first bytes are
// `head` of `length`.
void RecordPrivateNote(WalkState& walk, std::int64_t position, std::string_view head,
                       std::int64_t length) {
    const std::optional<PrivateNote> note = NoteInPrivateData(head, length);
    if (!note) return;
    walk.makerNoteTarget = position + note->offset;
    walk.makerNote = note->origin ? MakerNoteSite{note->length,
                                                  *walk.makerNoteTarget - note->origin->offset,
                                                  note->origin->bigEndian, true}
                                  : MakerNoteSite{note->length, walk.blockHeader,
                                                  walk.blockBigEndian, false};
}

// False when the entry's value does not lie in the block.
bool ReadEntry(WalkState& walk, int kind, std::string_view entry) {
    const int tag = static_cast<int>(FieldNumber<2>(walk, entry));
    const int type = static_cast<int>(FieldNumber<2>(walk, entry.substr(2)));
    const auto count = static_cast<std::int32_t>(FieldNumber<4>(walk, entry.substr(4)));
    const auto offset = static_cast<std::int32_t>(FieldNumber<4>(walk, entry.substr(8)));

    const std::int64_t length = std::int64_t{count} * TypeSize(type);
    if (length < 0 || length > std::numeric_limits<std::int32_t>::max()) return false;

    // The GPS and interoperability directories are read for their own entries: pointers in
    // them lead nowhere.
    if (IsMakerNoteKind(kind)) {
        if (const int subKind = MakerNoteSubDirectory(kind, tag)) {
            RecordTarget(walk.subTarget, walk.header + offset);
            walk.subKind = subKind;
        }
    } else if (kind != kGpsDirectory && kind != kInteropDirectory) {
        if (tag == kExifPointerTag) RecordTarget(walk.exifTarget, walk.header + offset);
        if (tag == kMakerNoteTag && !walk.makerNoteTarget) {
            walk.makerNoteTarget = walk.header + offset;
            walk.makerNote = {length, walk.blockHeader, walk.blockBigEndian, true};
        }
    }
    if (tag == kGpsPointerTag && kind == kFirstDirectory) {
        RecordTarget(walk.gpsTarget, walk.header + offset);
    }
    if (tag == kInteropPointerTag && kind == kExifDirectory) {
        RecordTarget(walk.interopTarget, walk.header + offset);
    }

    // Values of up to four bytes stand in the entry itself. A longer one is read only when a
    // rule uses it; for any other the file need only hold it.
    std::string_view value =
        entry.substr(8, static_cast<std::size_t>(std::min<std::int64_t>(length, 4)));
    if (length > 4) {
        const std::int64_t position = walk.header + offset;
        if (!walk.file.Contains(position, length)) return false;
        if (tag == kPrivateDataTag && kind == kFirstDirectory && !walk.makerNoteTarget) {
            RecordPrivateNote(walk, position,
                              ReadCounted(walk, position, std::min(length, kPrivateNoteHead)),
                              length);
        }
        NotePacketEntry(kind, tag, position, length);
        std::int64_t read = RuleValueBytes(kind, tag, length);
        if (IsThumbnailEntry(kind, tag)) read = std::max(read, std::min(length, kMostValueBytes));
        if (read == 0) return true;
        value = ReadCounted(walk, position, read);
    }
    if (walk.bigEndian) value = LittleEndianValue(walk, value, type);
    InterpretTag(kind, tag, value);
    NoteThumbnailEntry(walk.thumbnail, kind, tag, value);
    return true;
}

// Hands every entry to InterpretTag; gives the next-directory offset, or nothing when the
// directory's fields or a value do not lie in the block. That failure, the one real files show most
// (a pointer that leads outside, a maker note of another layout), is found without a
// read that fails: the first exception of a program can cost more than a report.
std::optional<std::int32_t> ReadDirectory(WalkState& walk, const Directory& dir) {
    if (walk.directoriesRead.size() == kMostDirectories ||
        !walk.directoriesRead.insert(dir.position).second) {
        throw ReadFailure{};
    }
    if (!walk.file.Contains(dir.position, 2)) return std::nullopt;
    const std::int64_t count = ReadField<2>(walk, dir.position);
    if (!walk.file.Contains(dir.position + 2, kEntrySize * count)) return std::nullopt;
    if (count > 0) {
        // Held apart from the source, whose bytes the values' reads replace.
        walk.entries.assign(ReadCounted(walk, dir.position + 2, kEntrySize * count));
        const std::string_view view = walk.entries;
        for (std::int64_t i = 0; i < count; ++i) {
            if (!ReadEntry(walk, dir.kind, view.substr(static_cast<std::size_t>(kEntrySize * i),
                                                       static_cast<std::size_t>(kEntrySize)))) {
                return std::nullopt;
            }
        }
    }
    // A maker note holds no next-directory offset, and none is read behind the GPS and
    // interoperability directories.
    if (dir.reached == Reached::ThroughMakerNote || dir.reached == Reached::ThroughGpsPointer ||
        dir.reached == Reached::ThroughInteropPointer) {
        return 0;
    }
    const std::int64_t next = dir.position + 2 + kEntrySize * count;
    if (!walk.file.Contains(next, 4)) return std::nullopt;
    return static_cast<std::int32_t>(ReadField<4>(walk, next));
}

// Only the first directory and Exif directories are needed for a report; a failure in any
// other (the maker note, the GPS directory, the thumbnail's, those chained behind them) ends
// that directory.
bool ReportNeeds(const Directory& dir) {
    return dir.reached == Reached::AsFirst || dir.reached == Reached::ThroughExifPointer;
}

std::optional<std::int64_t> TakeTarget(std::optional<std::int64_t>& target) {
    // A negative target is never used, and keeps later pointers of its tag from being recorded.
    if (!target || *target < 0) return std::nullopt;
    const std::int64_t position = *target;
    target.reset();
    return position;
}

std::optional<Directory> NextDirectory(WalkState& walk, const Directory& dir,
                                       std::int32_t nextOffset) {
    if (nextOffset > 0 && walk.chainedLeft > 0) {
        --walk.chainedLeft;
        return Directory{dir.header + nextOffset, dir.kind + 1, Reached::ThroughChain, dir.header,
                         dir.bigEndian};
    }
    if (const auto exif = TakeTarget(walk.exifTarget)) {
        return Directory{*exif, kExifDirectory, Reached::ThroughExifPointer, walk.blockHeader,
                         walk.blockBigEndian};
    }
    if (const auto makerNote = TakeTarget(walk.makerNoteTarget)) {
        const MakerNoteSite& site = walk.makerNote;
        if (const std::optional<MakerNoteStart> note = FindMakerNote(
                walk.file, *makerNote, site.length, site.header, site.bigEndian, site.byMake)) {
            return Directory{note->directory, note->kind, Reached::ThroughMakerNote, note->header,
                             note->bigEndian};
        }
    }
    // A maker note's pointer counts from the note's origin.
    if (const auto sub = TakeTarget(walk.subTarget)) {
        return Directory{*sub, walk.subKind, Reached::ThroughMakerNote, dir.header, dir.bigEndian};
    }
    // Last, so that a GPS pointer into a directory read otherwise costs only the GPS entries.
    if (const auto gps = TakeTarget(walk.gpsTarget)) {
        return Directory{*gps, kGpsDirectory, Reached::ThroughGpsPointer, walk.blockHeader,
                         walk.blockBigEndian};
    }
    if (const auto interop = TakeTarget(walk.interopTarget)) {
        return Directory{*interop, kInteropDirectory, Reached::ThroughInteropPointer,
                         walk.blockHeader, walk.blockBigEndian};
    }
    return std::nullopt;
}

// How the walk counts a block's first directory of the given kind as reached.
Reached StartOf(int kind) {
    if (kind == kExifDirectory) return Reached::ThroughExifPointer;
    if (IsMakerNoteKind(kind)) return Reached::ThroughMakerNote;
    if (kind == kGpsDirectory) return Reached::ThroughGpsPointer;
    return Reached::AsFirst;
}

}  // namespace

void WalkDirectories(ByteSource& file, std::int64_t tiffHeader) {
    WalkTiffBlock(file, tiffHeader, {kFirstDirectory, PicInfo.ByteOrder == "MM", true});
}

void WalkTiffBlock(ByteSource& block, std::int64_t tiffHeader, const TiffBlockWalk& how) {
    const Reached reached = StartOf(how.firstKind);
    if (how.firstKind == kMakerNoteDirectory && LowerCase(PicInfo.Make) != "canon") return;
    WalkState walk{block, tiffHeader, how.bigEndian, tiffHeader, how.bigEndian, {}, {}, {}, {},
                   {}, {}, 0, {}, kMostBytesRead, kMostChained, {}, {}, {}};
    // A negative target is never used and keeps its pointers from being recorded.
    if (!how.followPointers) {
        walk.exifTarget = walk.makerNoteTarget = walk.gpsTarget = walk.interopTarget = -1;
    }

    if (!block.Contains(tiffHeader + 4, 4)) {
        if (ReportNeeds({tiffHeader, how.firstKind, reached, tiffHeader, how.bigEndian})) {
            throw ReadFailure{};
        }
        return;
    }
    const auto firstOffset = static_cast<std::int32_t>(ReadField<4>(walk, tiffHeader + 4));

    std::optional<Directory> dir =
        Directory{tiffHeader + firstOffset, how.firstKind, reached, tiffHeader, how.bigEndian};
    while (dir) {
        std::optional<std::int32_t> nextOffset;
        walk.header = dir->header;
        walk.bigEndian = dir->bigEndian;
        try {
            nextOffset = ReadDirectory(walk, *dir);
        } catch (const ReadFailure&) {
            if (ReportNeeds(*dir)) throw;
        }
        if (!nextOffset && ReportNeeds(*dir)) throw ReadFailure{};
        dir = NextDirectory(walk, *dir, nextOffset.value_or(0));
    }
    PlaceThumbnail(walk.thumbnail, tiffHeader, block.Size());
}

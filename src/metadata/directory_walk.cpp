#include "metadata/directory_walk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/byte_order.h"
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
constexpr int kSubDirectoriesTag = 0x014A;
constexpr int kPanasonicJpegTag = 0x002E;
constexpr int kUndefinedType = 7;

// The entries of Panasonic's raw directory that are TIFF's.
constexpr int kPanasonicTiffTags[] = {0x010F, 0x0110, 0x0112, kExifPointerTag, kGpsPointerTag};

// A raw file names a few sub-directories: its raw data and previews.
constexpr std::size_t kMaxSubDirectories = 16;

// The field widths of a classic TIFF block and of a BigTIFF one.
struct Layout {
    int countWidth;      // a directory's entry count
    int fieldWidth;      // an entry's count and value fields, the next-directory offset
    std::int64_t entrySize;
};
constexpr Layout kClassic{2, 4, 12};
constexpr Layout kBig{8, 8, 20};
// BigTIFF's entry count is 8 bytes wide; no real directory comes near this many entries.
constexpr std::uint64_t kMaxEntries = 0xFFFF;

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
    ThroughSubDirectories,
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

struct MakerSubTarget {
    std::int64_t position;
    int kind;
};

// The places of the directories read. A block has a handful, looked through one by one;
// the rest of a crafted one's thousands go into a hash set.
class DirectoriesRead {
public:
    // False when the place was read before.
    bool Insert(std::int64_t place) {
        const auto first = first_.begin();
        if (std::find(first, first + firstCount_, place) != first + firstCount_) return false;
        if (firstCount_ < first_.size()) {
            first_[firstCount_++] = place;
            return true;
        }
        return more_.insert(place).second;
    }
    std::size_t Size() const { return firstCount_ + more_.size(); }

private:
    std::array<std::int64_t, 16> first_{};
    std::size_t firstCount_ = 0;
    std::unordered_set<std::int64_t> more_;
};

// Room for a directory's entries on the stack, left as it is until they are copied in.
struct EntriesRoom {
    EntriesRoom() {}  // the bytes are written before they are read
    std::array<char, 1024> bytes;
};

struct WalkState {
    ByteSource& file;
    std::int64_t header;  // those of the directory being read
    bool bigEndian;
    const Layout& layout;
    bool makersFirstDirectory;
    // The block's origin and byte order, those of every directory but a maker note's.
    std::int64_t blockHeader;
    bool blockBigEndian;
    std::optional<std::int64_t> exifTarget;
    std::optional<std::int64_t> makerNoteTarget;
    MakerNoteSite makerNote;
    std::optional<std::int64_t> gpsTarget;
    std::optional<std::int64_t> interopTarget;
    // The directories that a maker note's entries point at: one of each kind.
    std::vector<MakerSubTarget> subTargets;
    DirectoriesRead directoriesRead;
    std::int64_t bytesLeft = kMostBytesRead;
    int chainedLeft = kMostChained;
    ThumbnailEntries thumbnail;
    std::vector<std::int64_t> subDirectories;
    BlockFindings findings;
    // The entries of the directory being read, and a big-endian value put in order: kept
    // between directories, so that their room is made once. The entries of most directories
    // fit on the stack.
    EntriesRoom entriesRoom;
    std::string entries;
    std::string orderedValue;
};

// The number in the structure field of `width` (2, 4 or 8) bytes at the start of `bytes`,
// which holds at least that many, read in the block's byte order: what ReadUInt16LE or
// ReadInt32LE give for the field, reversed first in a big-endian block. Every entry's four
// fields pass through here: each width is loaded whole.
std::uint64_t FieldNumber(const WalkState& walk, std::string_view bytes, int width) {
    switch (width) {
    case 2: return LoadedNumber<std::uint16_t>(bytes, walk.bigEndian);
    case 4: return LoadedNumber<std::uint32_t>(bytes, walk.bigEndian);
    default: return LoadedNumber<std::uint64_t>(bytes, walk.bigEndian);
    }
}

std::uint64_t ReadField(WalkState& walk, std::int64_t position, int width) {
    return FieldNumber(walk, walk.file.View(position, width), width);
}

// An offset field as a signed offset from the TIFF header: a classic field's 32 bits as the
// signed number they hold, a BigTIFF one's as -1 when no position can be that far.
std::int64_t SignedOffset(const WalkState& walk, std::uint64_t field) {
    if (walk.layout.fieldWidth == 4) return static_cast<std::int32_t>(field);
    constexpr std::uint64_t kBeyondAnyPosition = std::uint64_t{1} << 62;
    return field >= kBeyondAnyPosition ? -1 : static_cast<std::int64_t>(field);
}


// The element size of the types the walk reads, with the pointer and 64-bit types that the
// value decoders do not know.
int ElementSize(int type) {
    constexpr int kIfd = 13;
    constexpr int kLong8 = 16;
    constexpr int kIfd8 = 18;
    if (type == kIfd) return 4;
    if (type >= kLong8 && type <= kIfd8) return 8;
    return TypeSize(type);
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
    return type == kRational || type == kSignedRational ? 4 : ElementSize(type);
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

// The sub-directory offsets of an 0x014A value, as far as the walk takes them.
void RecordSubDirectories(WalkState& walk, int type, std::string_view value) {
    const auto width = static_cast<std::size_t>(ElementSize(type));
    if (width != 4 && width != 8) return;
    for (std::size_t at = 0; at + width <= value.size(); at += width) {
        if (walk.subDirectories.size() == kMaxSubDirectories) return;
        std::uint64_t field = 0;
        for (std::size_t i = width; i-- > 0;) {
            field = field << 8 | static_cast<unsigned char>(value[at + i]);
        }
        const std::int64_t offset = width == 4 ? static_cast<std::int32_t>(field)
                                               : SignedOffset(walk, field);
        if (offset > 0) walk.subDirectories.push_back(walk.header + offset);
    }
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

// True for the entries of Panasonic's raw directory that are TIFF's.
bool IsPanasonicTiffTag(int tag) {
    return std::find(std::begin(kPanasonicTiffTags), std::end(kPanasonicTiffTags), tag) !=
           std::end(kPanasonicTiffTags);
}

// False when the entry's value does not lie in the block.
bool ReadEntry(WalkState& walk, const Directory& dir, std::string_view entry,
               DirectoryPictureEntries& pictures) {
    const int kind = dir.kind;
    const int fieldWidth = walk.layout.fieldWidth;
    const int tag = static_cast<int>(FieldNumber(walk, entry, 2));
    const int type = static_cast<int>(FieldNumber(walk, entry.substr(2), 2));
    const std::uint64_t countField = FieldNumber(walk, entry.substr(4), fieldWidth);
    const std::string_view offsetField = entry.substr(4 + static_cast<std::size_t>(fieldWidth));
    // A value of 4 bytes that stands in a BigTIFF entry fills only the front of its field.
    const int offsetWidth = ElementSize(type) == 4 ? 4 : fieldWidth;
    const std::int64_t offset = SignedOffset(walk, FieldNumber(walk, offsetField, offsetWidth));

    if (walk.makersFirstDirectory && dir.reached == Reached::AsFirst) {
        if (tag == kPanasonicJpegTag && type == kUndefinedType && countField > 0 &&
            countField <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            walk.findings.embeddedJpeg =
                PicturePlace{walk.header + offset, static_cast<std::int64_t>(countField)};
        }
        if (!IsPanasonicTiffTag(tag)) return true;
    }

    // A count beyond 31 bits gives a negative length, which fails below.
    const auto count = static_cast<std::int64_t>(static_cast<std::int32_t>(
        countField > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
            ? std::numeric_limits<std::uint32_t>::max()
            : countField));
    const std::int64_t length = count * ElementSize(type);
    if (length < 0 || length > std::numeric_limits<std::int32_t>::max()) return false;

    // The GPS, interoperability and sub-directories are read for their own entries: pointers
    // in them lead nowhere.
    if (IsMakerNoteKind(kind)) {
        if (const int subKind = MakerNoteSubDirectory(kind, tag)) {
            const auto sameKind = [subKind](const MakerSubTarget& t) { return t.kind == subKind; };
            if (std::none_of(walk.subTargets.begin(), walk.subTargets.end(), sameKind)) {
                walk.subTargets.push_back({walk.header + offset, subKind});
            }
        }
    } else if (kind != kGpsDirectory && kind != kInteropDirectory && kind != kSubDirectory) {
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

    // Values of up to the field's width stand in the entry itself. A longer one is read only
    // when a rule uses it, or it places a thumbnail or sub-directories; for any other the file
    // need only hold it. A sub-directory is read for the single numbers that place its
    // picture, which always stand in the entry.
    const bool inEntry = length <= fieldWidth;
    if (kind == kSubDirectory && !inEntry) return true;
    std::string_view value = offsetField.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(length, fieldWidth)));
    if (!inEntry) {
        const std::int64_t position = walk.header + offset;
        if (!walk.file.Contains(position, length)) return false;
        if (tag == kPrivateDataTag && kind == kFirstDirectory && !walk.makerNoteTarget) {
            RecordPrivateNote(walk, position,
                              ReadCounted(walk, position, std::min(length, kPrivateNoteHead)),
                              length);
        }
        if (kind == kFirstDirectory) NotePacketEntry(tag, position, length);
        std::int64_t read = RuleValueBytes(kind, tag, length);
        if (kind == kThumbnailDirectory && IsThumbnailEntry(tag)) {
            read = std::max(read, std::min(length, kMostValueBytes));
        }
        if (tag == kSubDirectoriesTag) {
            const auto most = static_cast<std::int64_t>(kMaxSubDirectories) * 8;
            read = std::max(read, std::min(length, most));
        }
        if (read == 0) return true;
        value = ReadCounted(walk, position, read);
    }
    if (walk.bigEndian) value = LittleEndianValue(walk, value, type);
    InterpretTag(kind, tag, value);
    if (kind == kThumbnailDirectory) NoteThumbnailEntry(walk.thumbnail, tag, value);
    if (!IsMakerNoteKind(kind)) {
        NotePictureEntry(pictures, tag, type, count, value);
    } else if (const int previewTag = MakerNotePreviewTag(kind, tag)) {
        NotePictureEntry(pictures, previewTag, type, count, value);
    }
    if (dir.reached == Reached::AsFirst) NoteFirstDirectoryEntry(walk.findings, tag, type, count, value);
    if (tag == kSubDirectoriesTag && kind >= kFirstDirectory && kind < kMakerNoteDirectory) {
        RecordSubDirectories(walk, type, value);
    }
    return true;
}

// Hands every entry to InterpretTag; gives the next-directory offset, or nothing when the
// directory's fields or a value do not lie in the block, when it was read before or the walk
// has read too many, or when it counts more entries than any directory has. Those failures,
// the ones real files show most (a pointer that leads outside or back, a maker note of
// another layout), are found without a read that fails: the first exception of a program
// can cost more than a report.
std::optional<std::int64_t> ReadDirectory(WalkState& walk, const Directory& dir) {
    if (walk.directoriesRead.Size() == kMostDirectories ||
        !walk.directoriesRead.Insert(dir.position)) {
        return std::nullopt;
    }
    const Layout& layout = walk.layout;
    if (!walk.file.Contains(dir.position, layout.countWidth)) return std::nullopt;
    const std::uint64_t count = ReadField(walk, dir.position, layout.countWidth);
    if (count > kMaxEntries) return std::nullopt;
    const std::int64_t entriesAt = dir.position + layout.countWidth;
    const std::int64_t entriesLength = layout.entrySize * static_cast<std::int64_t>(count);
    if (!walk.file.Contains(entriesAt, entriesLength)) return std::nullopt;
    DirectoryPictureEntries pictures;
    if (count > 0) {
        // Held apart from the source, whose bytes the values' reads replace.
        const std::string_view read = ReadCounted(walk, entriesAt, entriesLength);
        std::string_view view;
        if (std::array<char, 1024>& room = walk.entriesRoom.bytes; read.size() <= room.size()) {
            std::copy(read.begin(), read.end(), room.begin());
            view = std::string_view(room.data(), read.size());
        } else {
            walk.entries.assign(read);
            view = walk.entries;
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(layout.entrySize * static_cast<std::int64_t>(i));
            if (!ReadEntry(walk, dir, view.substr(at, static_cast<std::size_t>(layout.entrySize)),
                           pictures)) {
                return std::nullopt;
            }
        }
    }
    if ((dir.kind >= kFirstDirectory && dir.kind < kMakerNoteDirectory) ||
        dir.kind == kSubDirectory || IsMakerNoteKind(dir.kind)) {
        AddDirectoryPictures(walk.findings, pictures, walk.header);
    }
    // A maker note holds no next-directory offset, and none is read behind the GPS and
    // interoperability directories or a sub-directory.
    if (dir.reached == Reached::ThroughMakerNote || dir.reached == Reached::ThroughGpsPointer ||
        dir.reached == Reached::ThroughInteropPointer ||
        dir.reached == Reached::ThroughSubDirectories) {
        return 0;
    }
    const std::int64_t next = entriesAt + entriesLength;
    if (!walk.file.Contains(next, layout.fieldWidth)) return std::nullopt;
    return SignedOffset(walk, ReadField(walk, next, layout.fieldWidth));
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
                                       std::int64_t nextOffset) {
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
    while (!walk.subTargets.empty()) {
        const MakerSubTarget sub = walk.subTargets.front();
        walk.subTargets.erase(walk.subTargets.begin());
        if (sub.position < 0) continue;
        return Directory{sub.position, sub.kind, Reached::ThroughMakerNote, dir.header,
                         dir.bigEndian};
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
    if (!walk.subDirectories.empty()) {
        const std::int64_t position = walk.subDirectories.back();
        walk.subDirectories.pop_back();
        return Directory{position, kSubDirectory, Reached::ThroughSubDirectories,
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

BlockFindings WalkDirectories(ByteSource& file, std::int64_t tiffHeader) {
    return WalkTiffBlock(file, tiffHeader, {kFirstDirectory, PicInfo.ByteOrder == "MM", true});
}

BlockFindings WalkTiffBlock(ByteSource& block, std::int64_t tiffHeader, const TiffBlockWalk& how) {
    const Reached reached = StartOf(how.firstKind);
    if (how.firstKind == kMakerNoteDirectory && LowerCase(PicInfo.Make) != "canon") return {};
    const Layout& layout = how.bigTiff ? kBig : kClassic;
    WalkState walk{block, tiffHeader, how.bigEndian, layout, how.makersFirstDirectory,
                   tiffHeader, how.bigEndian, {}, {}, {}, {}, {}, {}, {}, kMostBytesRead,
                   kMostChained, {}, {}, {}, {}, {}, {}};
    // A negative target is never used and keeps its pointers from being recorded.
    if (!how.followPointers) {
        walk.exifTarget = walk.makerNoteTarget = walk.gpsTarget = walk.interopTarget = -1;
    }

    // The first directory's offset follows the byte-order mark and the identification
    // number; in BigTIFF behind the offsets' width and a reserved field as well.
    const std::int64_t firstField = tiffHeader + (how.bigTiff ? 8 : 4);
    if (!block.Contains(firstField, layout.fieldWidth)) {
        BlockFindings none;
        none.unreadable =
            ReportNeeds({tiffHeader, how.firstKind, reached, tiffHeader, how.bigEndian});
        return none;
    }
    const std::int64_t firstOffset =
        SignedOffset(walk, ReadField(walk, firstField, layout.fieldWidth));

    std::optional<Directory> dir =
        Directory{tiffHeader + firstOffset, how.firstKind, reached, tiffHeader, how.bigEndian};
    while (dir) {
        std::optional<std::int64_t> nextOffset;
        walk.header = dir->header;
        walk.bigEndian = dir->bigEndian;
        try {
            nextOffset = ReadDirectory(walk, *dir);
        } catch (const ReadFailure&) {
            if (ReportNeeds(*dir)) throw;
        }
        if (!nextOffset && ReportNeeds(*dir)) {
            walk.findings.unreadable = true;
            return std::move(walk.findings);
        }
        dir = NextDirectory(walk, *dir, nextOffset.value_or(0));
    }
    PlaceThumbnail(walk.thumbnail, tiffHeader, block.Size());
    return std::move(walk.findings);
}

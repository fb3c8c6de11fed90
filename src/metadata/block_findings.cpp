/*
 * Gathers the numbers that place a directory's JPEG data and turns them into positions in the byte
 * source. The walk keeps one DirectoryPictureEntries per directory: NotePictureEntry fills it
 * entry by entry, and AddDirectoryPictures reads it once all entries are in, since an offset and
 * its length come as separate entries. NoteFirstDirectoryEntry needs no such pairing and writes
 * straight to the findings.
 */
#include "metadata/block_findings.h"

namespace {

constexpr int kShort = 3;
constexpr int kLong = 4;
constexpr int kIfd = 13;
constexpr int kLong8 = 16;
constexpr int kIfd8 = 18;

constexpr int kCompressionTag = 0x0103;
constexpr int kStripOffsetsTag = 0x0111;
constexpr int kStripByteCountsTag = 0x0117;
constexpr int kJpegOffsetTag = 0x0201;
constexpr int kJpegLengthTag = 0x0202;
constexpr int kNewSubFileTypeTag = 0x00FE;
constexpr int kImageWidthTag = 0x0100;
constexpr int kImageLengthTag = 0x0101;
constexpr int kDngVersionTag = 0xC612;

// JPEG compression, in the old form (6) and the new (7).
constexpr std::uint64_t kOldJpeg = 6;
constexpr std::uint64_t kJpeg = 7;
constexpr std::uint64_t kReducedResolution = 1;

// The number of an entry of one unsigned integer.
std::optional<std::uint64_t> OneNumber(int type, std::int64_t count, std::string_view value) {
    // An entry of several numbers gives nothing, so a picture split into more than one strip is
    // left out.
    if (count != 1) return std::nullopt;
    if (type != kShort && type != kLong && type != kIfd && type != kLong8 && type != kIfd8) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    // The last byte is the highest, so it goes in first: 34 12 gives 0x12, then 0x1234.
    for (std::size_t i = value.size(); i-- > 0;) {
        number = number << 8 | static_cast<unsigned char>(value[i]);
    }
    return number;
}

std::optional<std::uint64_t>* FieldOf(DirectoryPictureEntries& entries, int tag) {
    switch (tag) {
    case kCompressionTag: return &entries.compression;
    case kStripOffsetsTag: return &entries.stripOffset;
    case kStripByteCountsTag: return &entries.stripLength;
    case kJpegOffsetTag: return &entries.jpegOffset;
    case kJpegLengthTag: return &entries.jpegLength;
    default: return nullptr;
    }
}

void AddPlace(BlockFindings& findings, std::int64_t tiffHeader,
              const std::optional<std::uint64_t>& offset,
              const std::optional<std::uint64_t>& length) {
    // Below 2^62 both numbers fit a signed 64-bit integer, with room left to add the header's
    // position.
    constexpr std::uint64_t kMostOffset = std::uint64_t{1} << 62;
    if (!offset || !length || *length == 0 || *offset >= kMostOffset || *length >= kMostOffset) {
        return;
    }
    findings.pictures.push_back({tiffHeader + static_cast<std::int64_t>(*offset),
                                 static_cast<std::int64_t>(*length)});
}

}  // namespace

void NotePictureEntry(DirectoryPictureEntries& entries, int tag, int type, std::int64_t count,
                      std::string_view value) {
    // A repeated tag overwrites the earlier number, and one that is no single integer empties it.
    if (std::optional<std::uint64_t>* field = FieldOf(entries, tag)) {
        *field = OneNumber(type, count, value);
    }
}

void AddDirectoryPictures(BlockFindings& findings, const DirectoryPictureEntries& entries,
                          std::int64_t tiffHeader) {
    AddPlace(findings, tiffHeader, entries.jpegOffset, entries.jpegLength);
    // An absent compression equals neither value, so the strip is then passed over.
    if (entries.compression == kOldJpeg || entries.compression == kJpeg) {
        AddPlace(findings, tiffHeader, entries.stripOffset, entries.stripLength);
    }
}

void NoteFirstDirectoryEntry(BlockFindings& findings, int tag, int type, std::int64_t count,
                             std::string_view value) {
    if (tag == kImageWidthTag) findings.width = OneNumber(type, count, value);
    if (tag == kImageLengthTag) findings.height = OneNumber(type, count, value);
    if (tag == kNewSubFileTypeTag) {
        const std::optional<std::uint64_t> kind = OneNumber(type, count, value);
        // Only bit 0 counts: 5 (binary 101) marks a reduced picture, 4 does not. Nothing here sets
        // the flag back to true, so the entries' order does not matter.
        if (kind && (*kind & kReducedResolution) != 0) findings.firstIsMainPicture = false;
    }
    if (tag == kDngVersionTag) findings.firstIsMainPicture = false;
}

// Sigma X3F: the JPEG pictures among the sections that the directory at the file's end lists,
// and the EXIF block of the first one that has one.
#include <string_view>

#include "container/byte_fields.h"
#include "container/format_finders.h"
#include "container/jpeg_segments.h"

namespace {

constexpr std::int64_t kNumberLength = 4;
constexpr std::int64_t kDirectoryHeaderLength = 12;  // "SECd", version, entry count
constexpr std::int64_t kEntryLength = 12;            // offset, length, type
constexpr std::int64_t kImageHeaderLength = 28;      // "SECi", version, type, format, sizes
constexpr std::uint64_t kJpegFormat = 18;
constexpr std::uint64_t kMaxEntries = 4096;

std::uint64_t NumberAt(ByteSource& file, std::int64_t position) {
    return LittleEndianNumber(file.View(position, kNumberLength));
}

}  // namespace

std::vector<FileRange> FindX3fPictures(ByteSource& file) {
    // The last four bytes of the file give the directory's offset; numbers are little-endian.
    const std::int64_t size = file.Size();
    if (size < kNumberLength) throw ReadFailure{};
    const auto directory = static_cast<std::int64_t>(NumberAt(file, size - kNumberLength));
    if (!RangeInside(directory, kDirectoryHeaderLength, size) ||
        file.View(directory, 4) != "SECd") {
        throw ReadFailure{};
    }
    const std::uint64_t count = NumberAt(file, directory + 8);
    if (count > kMaxEntries) throw ReadFailure{};
    const std::string entries = file.Read(directory + kDirectoryHeaderLength,
                                          static_cast<std::int64_t>(count) * kEntryLength);
    std::vector<FileRange> pictures;
    for (std::size_t at = 0; at < entries.size(); at += kEntryLength) {
        const std::string_view entry = std::string_view(entries).substr(at, kEntryLength);
        const std::string_view type = entry.substr(8, 4);
        if (type != "IMAG" && type != "IMA2") continue;
        const FileRange section{static_cast<std::int64_t>(LittleEndianNumber(entry.substr(0, 4))),
                                static_cast<std::int64_t>(LittleEndianNumber(entry.substr(4, 4)))};
        if (!RangeInside(section.offset, section.length, size) ||
            section.length < kImageHeaderLength) {
            throw ReadFailure{};
        }
        if (file.View(section.offset, 4) != "SECi" ||
            NumberAt(file, section.offset + 12) != kJpegFormat) {
            continue;
        }
        pictures.push_back(
            {section.offset + kImageHeaderLength, section.length - kImageHeaderLength});
    }
    return pictures;
}

std::vector<TiffBlock> FindX3fExif(ByteSource& file) {
    for (const FileRange& jpeg : FindX3fPictures(file)) {
        std::vector<TiffBlock> blocks = FindEmbeddedJpegExif(file, jpeg);
        if (!blocks.empty()) return blocks;
    }
    return {};
}

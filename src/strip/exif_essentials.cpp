/*
 * Builds a small TIFF block from the orientation, colour-space and interoperability index entries
 * of an existing one. EssentialExif reads the old directories and copies the entries it finds as
 * raw bytes into a chain of up to three new directories, which WriteChain lays out with fresh
 * pointers. Because the entries are not converted, the new block must have the old one's byte
 * order. EssentialExifOfSameLength pads the result for overwriting in place.
 */
#include "strip/exif_essentials.h"

#include <cstdint>
#include <vector>

#include "strip/tiff_block.h"

namespace {

constexpr std::uint16_t kLongType = 4;
constexpr std::uint32_t kHeaderLength = 8;

// A directory's entries: each 12 bytes as stored, or a pointer to a directory behind.
struct NewDirectory {
    std::vector<std::string> entries;
    std::uint16_t pointerTag = 0;  // 0: no pointer to the next directory of the chain
};

class TiffWriter {
public:
    explicit TiffWriter(bool bigEndian) : bigEndian_(bigEndian) {}
    void Number(std::uint32_t number, int width) {
        for (int i = 0; i < width; ++i) {
            // The number 42 in two bytes comes out as 00 2A in big-endian order and as 2A 00 in
            // little-endian order.
            const int shift = 8 * (bigEndian_ ? width - 1 - i : i);
            bytes_ += static_cast<char>(number >> shift & 0xFF);
        }
    }
    std::string& Bytes() { return bytes_; }

private:
    bool bigEndian_;
    std::string bytes_;
};

// The raw bytes of the entry `tag` when its value fits into the entry.
std::optional<std::string> InlineEntry(std::string_view block, const TiffDirectory& directory,
                                       std::uint16_t tag) {
    const TiffEntry* entry = FindEntry(directory, tag);
    // An entry whose value lies elsewhere holds an offset into the old block, which would point at
    // the wrong bytes in the new one, so it is treated as absent.
    if (!entry || !entry->inline_ || entry->value.length == 0) return std::nullopt;
    return std::string(block.substr(static_cast<std::size_t>(entry->at), kEntryLength));
}

// The directories one behind the other, each pointing at the next through its pointer tag.
std::string WriteChain(std::vector<NewDirectory> chain, bool bigEndian) {
    TiffWriter writer(bigEndian);
    writer.Bytes() = bigEndian ? "MM" : "II";
    writer.Number(42, 2);
    writer.Number(kHeaderLength, 4);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const NewDirectory& directory = chain[i];
        const bool points = i + 1 < chain.size();
        const auto count = static_cast<std::uint16_t>(directory.entries.size() + (points ? 1 : 0));
        // The next directory starts right behind this one: its count (2 bytes), its entries and
        // the closing offset (4). With one entry and a pointer in the first directory, that is 8 +
        // 2 + 24 + 4 = 38.
        const auto next = static_cast<std::uint32_t>(writer.Bytes().size() + 2 +
                                                     count * kEntryLength + 4);
        writer.Number(count, 2);
        for (const std::string& entry : directory.entries) writer.Bytes() += entry;
        // The pointer is written last because TIFF wants entries in rising tag order, and the
        // pointer's tag is higher than that of the entry kept beside it.
        if (points) {
            writer.Number(directory.pointerTag, 2);
            writer.Number(kLongType, 2);
            writer.Number(1, 4);
            writer.Number(next, 4);
        }
        // No next directory: the Exif and interoperability directories are reached through pointer
        // entries, not through this offset.
        writer.Number(0, 4);
    }
    return writer.Bytes();
}

}  // namespace

std::optional<std::string> EssentialExif(std::string_view block) {
    const TiffBlockReader reader(block);
    const TiffDirectory first = reader.Directory(reader.FirstDirectory());
    const std::optional<TiffDirectory> exif = reader.Pointed(first, kExifPointerTag);
    const std::optional<TiffDirectory> interop =
        exif ? reader.Pointed(*exif, kInteropPointerTag) : std::nullopt;

    std::vector<NewDirectory> chain(3);
    if (auto entry = InlineEntry(block, first, kOrientationTag)) chain[0].entries.push_back(*entry);
    if (exif) {
        if (auto entry = InlineEntry(block, *exif, kColorSpaceTag)) chain[1].entries.push_back(*entry);
    }
    if (interop) {
        if (auto entry = InlineEntry(block, *interop, kInteropIndexTag)) {
            chain[2].entries.push_back(*entry);
        }
    }
    // An empty directory ahead of a filled one stays, as its pointer leads there: with just an
    // interoperability index found, the first two directories hold nothing but their pointers. The
    // last directory's pointer tag is not written.
    chain[0].pointerTag = kExifPointerTag;
    chain[1].pointerTag = kInteropPointerTag;
    // Directories left empty at the end of the chain are not written.
    while (!chain.empty() && chain.back().entries.empty()) chain.pop_back();
    if (chain.empty()) return std::nullopt;
    return WriteChain(std::move(chain), reader.BigEndian());
}

std::string EmptyTiffBlock(bool bigEndian) { return WriteChain({NewDirectory{}}, bigEndian); }

std::string EssentialExifOfSameLength(std::string_view block) {
    const bool bigEndian = block.substr(0, 2) == "MM";
    std::string kept = EssentialExif(block).value_or(EmptyTiffBlock(bigEndian));
    // Falls back in two steps, since the resize below would otherwise cut a directory short: first
    // to the empty block of 14 bytes, then, for an old block shorter than that, to zero bytes
    // alone.
    if (kept.size() > block.size()) kept = EmptyTiffBlock(bigEndian);
    if (kept.size() > block.size()) kept.clear();
    kept.resize(block.size(), '\0');
    return kept;
}

// WebP: chunks are kept, dropped or rewritten whole; the RIFF size and the extended header's
// flags follow; the picture chunks are copied as they stand.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "container/byte_fields.h"
#include "container/chunk_list.h"
#include "container/format_finders.h"
#include "strip/container_copies.h"
#include "strip/exif_essentials.h"
#include "strip/exif_location.h"
#include "strip/xmp_location.h"

namespace {

constexpr std::int64_t kRiffHeaderLength = 8;
constexpr std::int64_t kFirstChunk = 12;
constexpr std::int64_t kChunkHeaderLength = 8;

// The flags of the extended header VP8X that announce EXIF and XMP chunks.
constexpr unsigned char kExifFlag = 0x08;
constexpr unsigned char kXmpFlag = 0x04;

// RIFF types have four characters, hence the space in "VP8 ". With AllMetadata, a chunk whose type
// is in neither this list nor kDisplayChunks is dropped, unless it is an EXIF chunk with something
// to keep.
constexpr std::array<std::string_view, 4> kPictureChunks = {"VP8 ", "VP8L", "ALPH", "ANMF"};
constexpr std::array<std::string_view, 3> kDisplayChunks = {"VP8X", "ANIM", "ICCP"};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& types, const std::string& type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::string LittleEndian32(std::uint32_t number) {
    return {static_cast<char>(number & 0xFF), static_cast<char>(number >> 8 & 0xFF),
            static_cast<char>(number >> 16 & 0xFF), static_cast<char>(number >> 24)};
}

std::string RiffChunk(std::string_view type, std::string_view data) {
    std::string chunk = std::string(type) + LittleEndian32(static_cast<std::uint32_t>(data.size()));
    chunk += data;
    // RIFF pads data of odd length with a byte that the size field does not count: 5 bytes of data
    // make a chunk of 14 bytes whose size field says 5.
    if (data.size() % 2 != 0) chunk += '\0';
    return chunk;
}

// Starts at the chunk's type, not at its data, so that replacing this range with nothing leaves no
// orphaned header behind.
FileRange WholeOf(const Chunk& chunk) {
    const std::int64_t start = chunk.data.offset - kChunkHeaderLength;
    return {start, chunk.end - start};
}

FileRange ExifBlockOf(ByteSource& photo, const Chunk& chunk) {
    return BlockAfterExifIdentifier(photo, chunk.data).pieces.front();
}

// The copy's chunk for an EXIF chunk without metadata; empty when nothing is kept.
std::string EssentialExifChunk(ByteSource& photo, const Chunk& chunk) {
    const FileRange block = ExifBlockOf(photo, chunk);
    const std::optional<std::string> essential =
        EssentialExif(photo.View(block.offset, block.length));
    // The empty string makes the caller's Replace remove the chunk, header included.
    if (!essential) return {};
    // Whatever stood before the block ("Exif\0\0" in some writers' files) stays in front.
    return RiffChunk("EXIF", photo.Read(chunk.data.offset, block.offset - chunk.data.offset) +
                                 *essential);
}

}  // namespace

// Plans the edits without writing anything. Only AllMetadata corrects the RIFF size and the header
// flags, so the edits made for Location have to keep every length, as the spaces of
// BlankGpsProperties do.
CopyEdits PlanWebpCopy(ByteSource& photo, StripMode mode) {
    const auto riffSize = static_cast<std::int64_t>(LittleEndianNumber(photo.Read(4, 4)));
    // The RIFF size counts from byte 8 and so includes the four-byte form type before the first
    // chunk: 12 - 8 = 4 is the least it can be.
    if (riffSize < kFirstChunk - kRiffHeaderLength) throw ReadFailure{};
    // The smaller end wins: a size field that claims too much is cut to the file, and bytes behind
    // the RIFF data are not listed as chunks.
    const std::int64_t riffEnd = std::min(photo.Size(), kRiffHeaderLength + riffSize);
    const std::vector<Chunk> chunks = ListChunks(photo, kRiffChunks, {kFirstChunk, riffEnd}, {});
    CopyEdits edits;
    std::optional<Chunk> header;
    bool exifKept = false;
    for (const Chunk& chunk : chunks) {
        if (IsOneOf(kPictureChunks, chunk.type)) {
            // Picture chunks are noted here and skip the branches below, so neither mode edits
            // them.
            edits.pictureData.push_back(WholeOf(chunk));
            continue;
        }
        if (chunk.type == "VP8X") header = chunk;
        if (mode == StripMode::Location) {
            if (chunk.type == "XMP ") {
                BlankGpsProperties(photo.View(chunk.data.offset, chunk.data.length),
                                   chunk.data.offset, edits);
            } else if (chunk.type == "EXIF") {
                const FileRange block = ExifBlockOf(photo, chunk);
                EraseGpsDirectory(photo.View(block.offset, block.length), block.offset, edits);
            }
        } else if (!IsOneOf(kDisplayChunks, chunk.type)) {
            std::string kept = chunk.type == "EXIF" ? EssentialExifChunk(photo, chunk) : "";
            // One EXIF chunk that keeps something is enough for the flag to stay, even if a later
            // one is dropped.
            exifKept = exifKept || !kept.empty();
            edits.Replace(WholeOf(chunk), std::move(kept));
        }
    }
    if (mode == StripMode::AllMetadata) {
        if (header && header->data.length > 0) {
            auto flags = static_cast<unsigned char>(photo.View(header->data.offset, 1)[0]);
            // XMP chunks are always dropped in this mode, so their flag always goes; the EXIF flag
            // goes only when no such chunk is kept. Flags 0x2C become 0x20 without EXIF and 0x28
            // with it.
            flags &= static_cast<unsigned char>(~(kXmpFlag | (exifKept ? 0 : kExifFlag)));
            edits.Overwrite(header->data.offset, std::string(1, static_cast<char>(flags)));
        }
        const std::int64_t change = edits.LengthChange();
        if (change != 0) {
            // Has to come after the loop, when the replacements are all known. Dropping 108 bytes
            // turns a size of 5000 into 4892.
            edits.Overwrite(4, LittleEndian32(static_cast<std::uint32_t>(riffSize + change)));
        }
    }
    return edits;
}

// PNG: chunks are kept, dropped or rewritten whole with their checksums; the picture chunks
// are copied as they stand.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <zlib.h>

#include "container/chunk_list.h"
#include "container/format_finders.h"
#include "strip/container_copies.h"
#include "strip/exif_essentials.h"
#include "strip/exif_location.h"

namespace {

constexpr std::int64_t kSignatureLength = 8;
constexpr std::int64_t kChunkHeaderLength = 8;

// Ancillary chunks that tell how the picture is shown: colours, transparency, pixel shape,
// the frames of an animation.
constexpr std::array<std::string_view, 14> kDisplayChunks = {
    "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "cICP",
    "mDCV", "cLLI", "pHYs", "bKGD", "acTL", "fcTL", "fdAT"};

bool IsCritical(const Chunk& chunk) { return chunk.type[0] >= 'A' && chunk.type[0] <= 'Z'; }

std::string BigEndian32(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16 & 0xFF),
            static_cast<char>(number >> 8 & 0xFF), static_cast<char>(number & 0xFF)};
}

std::string PngChunk(std::string_view type, std::string_view data) {
    std::string typed = std::string(type) + std::string(data);
    const auto checksum = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + typed + BigEndian32(checksum);
}

FileRange WholeOf(const Chunk& chunk) {
    const std::int64_t start = chunk.data.offset - kChunkHeaderLength;
    return {start, chunk.end - start};
}

// The eXIf chunk's EXIF block: behind "Exif\0\0" when a writer put that in front.
FileRange ExifBlockOf(ByteSource& photo, const Chunk& chunk) {
    return BlockAfterExifIdentifier(photo, chunk.data).pieces.front();
}

void PlanWithoutLocation(ByteSource& photo, const Chunk& chunk, CopyEdits& edits) {
    if (chunk.type != "eXIf") return;
    const FileRange block = ExifBlockOf(photo, chunk);
    CopyEdits inChunk;
    if (!EraseGpsDirectory(photo.View(block.offset, block.length),
                           block.offset - chunk.data.offset, inChunk)) {
        return;
    }
    const std::string data = ApplyEdits(photo.View(chunk.data.offset, chunk.data.length), inChunk);
    edits.Replace(WholeOf(chunk), PngChunk(chunk.type, data));
}

void PlanWithoutMetadata(ByteSource& photo, const Chunk& chunk, CopyEdits& edits) {
    if (IsCritical(chunk) || std::find(kDisplayChunks.begin(), kDisplayChunks.end(),
                                       chunk.type) != kDisplayChunks.end()) {
        return;
    }
    std::string kept;
    if (chunk.type == "eXIf") {
        const FileRange block = ExifBlockOf(photo, chunk);
        kept = PngChunk("eXIf", EssentialExif(photo.View(block.offset, block.length)).value_or(""));
        if (kept.size() == 12) kept.clear();
    }
    edits.Replace(WholeOf(chunk), std::move(kept));
}

}  // namespace

CopyEdits PlanPngCopy(ByteSource& photo, StripMode mode) {
    const std::vector<Chunk> chunks =
        ListChunks(photo, kPngChunks, {kSignatureLength, photo.Size()}, "IEND");
    CopyEdits edits;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT" || chunk.type == "fdAT") edits.pictureData.push_back(WholeOf(chunk));
        if (mode == StripMode::Location) {
            PlanWithoutLocation(photo, chunk, edits);
        } else {
            PlanWithoutMetadata(photo, chunk, edits);
        }
    }
    return edits;
}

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
#include "strip/xmp_location.h"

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

// Where the text of an iTXt chunk with the XMP keyword starts in its data: behind the keyword,
// the compression flag and method, the language and the translated keyword. Nothing for
// another chunk.
std::optional<std::size_t> XmpTextAt(std::string_view data, bool& compressed) {
    constexpr std::string_view kXmpKeyword{"XML:com.adobe.xmp\0", 18};
    if (!data.starts_with(kXmpKeyword) || data.size() < kXmpKeyword.size() + 2) return std::nullopt;
    compressed = data[kXmpKeyword.size()] != 0;
    const std::size_t language = data.find('\0', kXmpKeyword.size() + 2);
    if (language == data.npos) throw ReadFailure{};
    const std::size_t translated = data.find('\0', language + 1);
    if (translated == data.npos) throw ReadFailure{};
    return translated + 1;
}

// The changes inside the chunk's data that remove the location; false when there is none.
bool LocationEdits(ByteSource& photo, const Chunk& chunk, CopyEdits& inChunk) {
    const std::string_view data = photo.View(chunk.data.offset, chunk.data.length);
    if (chunk.type == "eXIf") {
        const FileRange block = ExifBlockOf(photo, chunk);
        return EraseGpsDirectory(photo.View(block.offset, block.length),
                                 block.offset - chunk.data.offset, inChunk);
    }
    if (chunk.type != "iTXt") return false;
    bool compressed = false;
    const std::optional<std::size_t> textAt = XmpTextAt(data, compressed);
    if (!textAt) return false;
    if (compressed) {
        throw StripFailure{"its compressed XMP data are not changed"};
    }
    return BlankGpsProperties(data.substr(*textAt), static_cast<std::int64_t>(*textAt), inChunk);
}

void PlanWithoutLocation(ByteSource& photo, const Chunk& chunk, CopyEdits& edits) {
    CopyEdits inChunk;
    if (!LocationEdits(photo, chunk, inChunk)) return;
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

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
#include "strip/png_text.h"
#include "strip/raw_profile.h"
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

// The text without the location, for the text chunks that hold one: an XMP packet, or a
// converter's hexadecimal copy of the EXIF block or of the XMP packet.
std::string TextWithoutLocation(const PngText& chunk) {
    if (chunk.keyword == "XML:com.adobe.xmp") {
        CopyEdits edits;
        BlankGpsProperties(chunk.text, 0, edits);
        return ApplyEdits(chunk.text, std::move(edits));
    }
    if (!chunk.keyword.starts_with(kRawProfileKeyword)) return chunk.text;
    const std::string_view profile = std::string_view(chunk.keyword).substr(kRawProfileKeyword.size());
    const std::optional<std::string> bytes = RawProfileBytes(chunk.text);
    if (!bytes) return chunk.text;
    CopyEdits edits;
    if (profile == "xmp") {
        BlankGpsProperties(*bytes, 0, edits);
    } else if (profile == "exif" || profile == "APP1") {
        constexpr std::string_view kExifIdentifier{"Exif\0\0", 6};
        const std::size_t blockAt = bytes->starts_with(kExifIdentifier) ? kExifIdentifier.size() : 0;
        EraseGpsDirectory(std::string_view(*bytes).substr(blockAt),
                          static_cast<std::int64_t>(blockAt), edits);
    }
    return WithRawProfileBytes(chunk.text, ApplyEdits(*bytes, std::move(edits)));
}

// A text chunk without its location, or with its location the chunk itself ("exif:GPSLatitude"
// as converters write each value): nothing then. The chunk as it is when it holds none.
std::optional<std::string> TextChunkWithoutLocation(const Chunk& chunk, std::string_view data) {
    const std::optional<PngText> text = ReadPngText(chunk.type, data);
    if (!text) return std::string();
    if (IsGpsName(text->keyword)) return std::nullopt;
    const std::string changed = TextWithoutLocation(*text);
    if (changed == text->text) return std::string();
    return PngChunk(chunk.type, PngTextData(*text, changed));
}

// The changes inside the eXIf chunk's data that remove the location; false when there is none.
bool ExifLocationEdits(ByteSource& photo, const Chunk& chunk, CopyEdits& inChunk) {
    const FileRange block = ExifBlockOf(photo, chunk);
    return EraseGpsDirectory(photo.View(block.offset, block.length),
                             block.offset - chunk.data.offset, inChunk);
}

void PlanWithoutLocation(ByteSource& photo, const Chunk& chunk, CopyEdits& edits) {
    if (chunk.type != "eXIf") {
        const std::optional<std::string> text =
            TextChunkWithoutLocation(chunk, photo.View(chunk.data.offset, chunk.data.length));
        if (!text) {
            edits.Remove(WholeOf(chunk));
        } else if (!text->empty()) {
            edits.Replace(WholeOf(chunk), *text);
        }
        return;
    }
    CopyEdits inChunk;
    if (!ExifLocationEdits(photo, chunk, inChunk)) return;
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

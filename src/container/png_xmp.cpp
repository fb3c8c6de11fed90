// PNG: the iTXt chunk with the keyword "XML:com.adobe.xmp", before the picture data or among
// the chunks behind it.
#include <optional>
#include <string>
#include <string_view>

#include "container/chunk_list.h"
#include "container/format_finders.h"

namespace {

constexpr std::int64_t kSignatureLength = 8;
constexpr std::string_view kPictureData[] = {"IDAT"};
constexpr std::string_view kXmpKeyword{"XML:com.adobe.xmp\0", 18};

// The text of an iTXt chunk with the XMP keyword: behind the keyword, the compression flag
// and method, the language tag and the translated keyword, each of the last two ended by a NUL.
std::optional<PacketPlace> XmpOfText(ByteSource& file, const FileRange& data) {
    constexpr std::int64_t kMostHeaderLength = 1024;
    const std::string head = file.Read(data.offset, std::min(data.length, kMostHeaderLength));
    if (!head.starts_with(kXmpKeyword) || head.size() < kXmpKeyword.size() + 2) {
        return std::nullopt;
    }
    const bool compressed = head[kXmpKeyword.size()] != 0;
    const std::size_t languageEnd = head.find('\0', kXmpKeyword.size() + 2);
    if (languageEnd == std::string::npos) return std::nullopt;
    const std::size_t keywordEnd = head.find('\0', languageEnd + 1);
    if (keywordEnd == std::string::npos) return std::nullopt;
    const auto textStart = static_cast<std::int64_t>(keywordEnd + 1);
    return PacketPlace{{{data.offset + textStart, data.length - textStart}}, compressed};
}

}  // namespace

std::optional<PacketPlace> FindPngXmp(ByteSource& file) {
    const ChunkList chunks{kSignatureLength, file.Size()};
    // Other iTXt chunks may come first: the walk goes on behind each.
    for (std::int64_t from = kSignatureLength;;) {
        const ChunkWalk walk =
            WalkChunks(file, kPngChunks, {from, chunks.end}, "iTXt", kPictureData, "IEND");
        if (walk.wanted) {
            if (std::optional<PacketPlace> xmp = XmpOfText(file, walk.wanted->data)) return xmp;
            from = walk.wanted->end;
            continue;
        }
        if (!walk.pictureAt) return std::nullopt;
        const std::optional<Chunk> text =
            FindChunkInTail(file, kPngChunks, chunks, *walk.pictureAt, "iTXt", "IEND");
        if (!text) return std::nullopt;
        return XmpOfText(file, text->data);
    }
}

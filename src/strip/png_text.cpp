/*
 * Splits the data of a text chunk into the bytes before its text and the text itself, and builds
 * the data again around another text. ReadPngText keeps the leading bytes unchanged in head, so
 * PngTextData only appends the new text, deflated when the chunk was compressed. The chunk's
 * length and checksum are left to the caller.
 */
#include "strip/png_text.h"

#include <zlib.h>

#include "container/zlib_stream.h"
#include "metadata/byte_source.h"

namespace {

// No longer text is inflated: the largest metadata text a PNG file holds is an XMP packet.
constexpr std::size_t kMaxTextLength = 16 * 1024 * 1024;

std::size_t EndOfField(std::string_view data, std::size_t from) {
    const std::size_t end = data.find('\0', from);
    if (end == data.npos) throw ReadFailure{};
    return end;
}

}  // namespace

std::optional<PngText> ReadPngText(std::string_view type, std::string_view data) {
    if (type != "tEXt" && type != "zTXt" && type != "iTXt") return std::nullopt;
    PngText chunk;
    const std::size_t keywordEnd = EndOfField(data, 0);
    chunk.keyword = std::string(data.substr(0, keywordEnd));
    std::size_t textAt = keywordEnd + 1;
    if (type == "zTXt") {
        chunk.compressed = true;
        textAt += 1;  // the compression method
    } else if (type == "iTXt") {
        if (data.size() < textAt + 2) throw ReadFailure{};
        chunk.compressed = data[textAt] != 0;
        // Steps over the flag and method bytes, then two zero-ended fields. With a 3-character
        // keyword textAt is 4 and the first field starts at 6.
        textAt = EndOfField(data, EndOfField(data, textAt + 2) + 1) + 1;
    }
    // A zTXt chunk may end at its keyword's zero byte, leaving textAt one past the data;
    // substr(textAt) would then throw std::out_of_range instead of ReadFailure.
    if (textAt > data.size()) throw ReadFailure{};
    chunk.head = std::string(data.substr(0, textAt));
    const std::string_view text = data.substr(textAt);
    if (!chunk.compressed) {
        chunk.text = std::string(text);
        return chunk;
    }
    std::optional<std::string> inflated = InflateZlib(text, kMaxTextLength);
    if (!inflated) throw ReadFailure{};
    chunk.text = std::move(*inflated);
    return chunk;
}

std::string PngTextData(const PngText& chunk, std::string_view text) {
    if (!chunk.compressed) return chunk.head + std::string(text);
    // The upper bound goes in as the buffer's size; compress2 puts the real length in its place.
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    std::string compressed(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &length,
                  reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc{};
    }
    compressed.resize(length);
    return chunk.head + compressed;
}

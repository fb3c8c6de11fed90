// PNG's text chunks (tEXt, zTXt, iTXt): their keyword and text, and the same chunk with
// another text, compressed again where it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct PngText {
    std::string keyword;
    std::string text;       // inflated when the chunk holds it compressed
    std::string head;       // the chunk's data before its text: keyword, flags, languages
    bool compressed = false;
};

// Nothing for a chunk of another type. Fails with ReadFailure when the chunk cannot be read:
// no end to its keyword or languages, a broken stream.
std::optional<PngText> ReadPngText(std::string_view type, std::string_view data);

// The chunk's data with `text` instead of its own.
std::string PngTextData(const PngText& chunk, std::string_view text);

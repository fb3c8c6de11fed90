// Reading and writing UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char {
    char32_t value;
    std::size_t length;  // 0 when the text does not start with a valid UTF-8 character
};

// The character at the start of a non-empty text. Overlong forms, surrogates and code points
// above U+10FFFF are not valid.
Utf8Char ReadUtf8Char(std::string_view text);

void AppendUtf8(std::string& text, char32_t c);

}  // namespace platform

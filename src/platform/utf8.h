// Reading and writing UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// True for the second and later bytes of a UTF-8 character.
inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct Utf8Char {
    char32_t value;
    std::size_t length;  // 0 when the text does not start with a valid UTF-8 character
};

// The character at the start of a non-empty text. Overlong forms, surrogates and code points
// above U+10FFFF are not valid.
Utf8Char ReadUtf8Char(std::string_view text);

void AppendUtf8(std::string& text, char32_t c);

// True when the whole text is valid UTF-8; the empty text is.
bool IsUtf8(std::string_view text);

}  // namespace platform

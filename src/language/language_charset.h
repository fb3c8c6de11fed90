// The character set of a language: the font's character-set number and the code page in
// which the language file is written.
#pragma once

#include <string_view>

// The number a Charset value gives, as the font rule reads it: the whole part of the number
// at the start of its first four characters; 0 when none can be read.
int CharsetNumber(std::string_view value);

// The code page of a Windows character set that has one of its own; the ANSI code page for
// 0 (ANSI_CHARSET) and every other number.
unsigned CodePageOfCharset(int charset);

/*
 * Converts text between UTF-8 and code pages. Windows-1252, which also stands in for the ANSI code
 * page, is handled by a built-in table, and other code pages go through iconv in Convert. If iconv
 * cannot open a conversion, both public code-page functions fall back to the table. Input that
 * does not convert is replaced and passed over, so a bad byte never ends a conversion early.
 */
#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/platform.h"
#include "platform/posix/charset.h"
#include "platform/utf8.h"

namespace platform {

namespace {

constexpr unsigned kWindows1252 = 1252;

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to the
// C1 control of the same value, as MultiByteToWideChar maps them.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string DecodeWindows1252(std::string_view bytes) {
    // Most EXIF texts are plain ASCII, which needs no conversion.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool high = byte >= 0x80 && byte <= 0x9F;
        // Outside 0x80 to 0x9F a Windows-1252 byte equals its Unicode code point, so only that
        // range needs the table.
        AppendUtf8(text, high ? kWindows1252High[byte - 0x80] : char32_t{byte});
    }
    return text;
}

char EncodeWindows1252Char(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The position in the table gives the byte: 0x2122 stands at index 25 and becomes 0x99. The C1
    // controls in the table map back to their own values, so decoded bytes survive the round trip.
    const auto found = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
    if (found == kWindows1252High.end()) return '?';
    return static_cast<char>(0x80 + (found - kWindows1252High.begin()));
}

std::string EncodeWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Char c = ReadUtf8Char(utf8);
        bytes += c.length == 0 ? '?' : EncodeWindows1252Char(c.value);
        // A length of 0 marks invalid UTF-8. Stepping at least one byte is what makes the loop end
        // on such input.
        utf8.remove_prefix(std::max<std::size_t>(c.length, 1));
    }
    return bytes;
}

// Runs `input` through iconv. Input it cannot convert becomes `replacement`, and the
// function `skip` says how many bytes of the rest to pass over. Nothing when iconv does not
// know one of the character sets.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view input,
                                   std::string_view replacement,
                                   std::size_t (*skip)(std::string_view rest)) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string output;
    // iconv takes a non-const pointer by its signature but does not write to the input.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::array<char, 4096> buffer;
    while (inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        // Advances `in` and `out` and lowers both counts, even when it stops early, so the output
        // made before an error is kept by the append below.
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        // E2BIG only means the output buffer is full; the next round goes on from the advanced
        // `in` with an empty buffer.
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        output += replacement;
        // Capped at what is left, so `inLeft` cannot wrap below zero. A character cut off at the
        // end of the input also comes here and yields one replacement.
        const std::size_t passed = std::min(skip(std::string_view(in, inLeft)), inLeft);
        in += passed;
        inLeft -= passed;
    }
    iconv_close(converter);
    return output;
}

// Used when decoding: after a byte that does not convert, the next one may start a good character,
// so no more than one is given up.
std::size_t OneByte(std::string_view) { return 1; }

// Used when encoding, so that a character the code page lacks becomes one "?" rather than one for
// each of its UTF-8 bytes.
std::size_t OneUtf8Char(std::string_view rest) {
    return std::max<std::size_t>(ReadUtf8Char(rest).length, 1);
}

std::string IconvName(unsigned codePage) { return "CP" + std::to_string(codePage); }

}  // namespace

std::optional<std::string> DecodeCharset(std::string_view bytes, const char* charset) {
    std::string replacement;
    AppendUtf8(replacement, kReplacementCharacter);
    return Convert("UTF-8", charset, bytes, replacement, OneByte);
}

std::u32string Utf8ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const Utf8Char c = ReadUtf8Char(text);
        codePoints += c.length == 0 ? kReplacementCharacter : c.value;
        text.remove_prefix(std::max<std::size_t>(c.length, 1));
    }
    return codePoints;
}

std::string DecodeCodePage(std::string_view bytes, unsigned codePage) {
    if (codePage == kAnsiCodePage || codePage == kWindows1252) return DecodeWindows1252(bytes);
    // Only an unknown character set gives nothing here; bad bytes are already U+FFFD in the text.
    if (auto text = DecodeCharset(bytes, IconvName(codePage).c_str())) return *text;
    return DecodeWindows1252(bytes);
}

std::string EncodeCodePage(std::string_view utf8, unsigned codePage) {
    if (codePage == kAnsiCodePage || codePage == kWindows1252) return EncodeWindows1252(utf8);
    if (auto bytes = Convert(IconvName(codePage).c_str(), "UTF-8", utf8, "?", OneUtf8Char)) {
        return *bytes;
    }
    return EncodeWindows1252(utf8);
}

}  // namespace platform

#include "report/plain_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "language/lang_table.h"
#include "platform/utf8.h"

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The length of the character at the start of a non-empty text, and whether it may be
// shown: a byte that starts no UTF-8 character counts as a character of its own.
struct Character {
    std::size_t length;
    bool plain;
};

Character FirstCharacter(std::string_view text) {
    const platform::Utf8Char c = platform::ReadUtf8Char(text);
    if (c.length == 0) return {1, false};
    return {c.length, !IsControl(c.value)};
}

// True when each of the eight bytes at `at` is printable ASCII. A byte of 0x80 or more has its
// high bit, one of 0x7F gets it by the addition and one below 0x20 by the subtraction (which
// borrows only when such a byte is there).
bool EightPrintable(std::string_view text, std::size_t at) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    constexpr std::uint64_t kSpaces = 0x20 * kOnes;
    std::uint64_t x;
    std::memcpy(&x, text.data() + at, 8);
    return ((x | (x + kOnes) | ((x - kSpaces) & ~x)) & kHighBits) == 0;
}

// The length of the run of printable ASCII at the start of the text, most of every value:
// told eight bytes at a time, the last ones of a long text as eight that overlap the ones
// before them.
std::size_t PrintableAsciiLength(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        if (!EightPrintable(text, i)) break;
    }
    if (i + 8 > text.size() && text.size() >= 8 && i < text.size() &&
        EightPrintable(text, text.size() - 8)) {
        return text.size();
    }
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte >= 0x7F) break;
    }
    return i;
}

// Apart from the plain way, which then needs no room for a text of its own.
[[gnu::noinline]] void AppendMadePlain(std::string& out, std::string_view key,
                                       std::string_view defaultText, std::string_view value) {
    AppendLangTextWith(out, key, defaultText, PlainText(value));
}

}  // namespace

bool IsPlainText(std::string_view text) {
    // Only the characters between the runs of ASCII are decoded.
    for (;;) {
        text.remove_prefix(PrintableAsciiLength(text));
        if (text.empty()) return true;
        const Character c = FirstCharacter(text);
        if (!c.plain) return false;
        text.remove_prefix(c.length);
    }
}

std::string PlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const Character c = FirstCharacter(text);
        if (c.plain) {
            plain += text.substr(0, c.length);
        } else {
            platform::AppendUtf8(plain, platform::kReplacementCharacter);
        }
        text.remove_prefix(c.length);
    }
    return plain;
}

void AppendPlainValue(std::string& out, std::string_view key, std::string_view defaultText,
                      std::string_view value) {
    if (IsPlainText(value)) {
        AppendLangTextWith(out, key, defaultText, value);
    } else {
        AppendMadePlain(out, key, defaultText, value);
    }
}

void AppendPlainValues(std::string& out, std::string_view key, std::string_view defaultText,
                       std::span<const std::string_view> values) {
    if (values.size() == 1) {
        AppendPlainValue(out, key, defaultText, values.front());
        return;
    }
    bool plain = true;
    for (const std::string_view value : values) plain = plain && IsPlainText(value);
    if (plain) {
        AppendLangText(out, key, defaultText, values);
        return;
    }
    // Room for every value first, so that the views of the made ones stay valid.
    std::vector<std::string> made;
    made.reserve(values.size());
    std::vector<std::string_view> pieces;
    for (const std::string_view value : values) {
        pieces.push_back(IsPlainText(value) ? value : made.emplace_back(PlainText(value)));
    }
    AppendLangText(out, key, defaultText, pieces);
}

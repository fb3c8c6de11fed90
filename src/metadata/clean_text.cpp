/*
 * Turns the raw bytes of text values into trimmed text that ends before the first NUL.
 * AssignCleanText picks the reading of byte texts, and CleanText wraps it for callers without a
 * string to reuse. Utf16Text goes its own way: it gathers whole characters, trims those, and
 * encodes them as UTF-8 last.
 */
#include "metadata/clean_text.h"

#include "common/text_helpers.h"
#include "platform/platform.h"
#include "platform/utf8.h"

namespace {

constexpr char32_t kSpace = 0x20;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void AssignCleanText(std::string& text, std::string_view value) {
    // The cut comes first, so that spaces before NUL padding are at the end and get trimmed too.
    const std::string_view cut = TrimSpaces(CutAtNul(value));
    // Most texts are ASCII, which every reading gives alike.
    if (IsAscii(cut) || platform::IsUtf8(cut)) {
        text.assign(cut);
    } else {
        text = platform::DecodeCodePage(cut);
    }
}

std::string CleanText(std::string_view value) {
    std::string text;
    AssignCleanText(text, value);
    return text;
}

std::string Utf16Text(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? first << 8 | second : second << 8 | first;
    };
    std::size_t i = 0;
    if (bytes.size() >= 2) {
        const std::string_view mark = bytes.substr(0, 2);
        if (mark == "\xFE\xFF" || mark == "\xFF\xFE") {
            // unitAt captures bigEndian by reference, so the mark's order holds for every unit
            // read below.
            bigEndian = mark == "\xFE\xFF";
            i = 2;
        }
    }
    std::u32string characters;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit == 0) break;
        if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The low half is skipped here,
            // the high half by the loop.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            unit = platform::kReplacementCharacter;
        }
        characters += unit;
    }
    const std::size_t first = characters.find_first_not_of(kSpace);
    if (first == std::u32string::npos) return {};
    const std::size_t last = characters.find_last_not_of(kSpace);
    std::string text;
    for (std::size_t c = first; c <= last; ++c) platform::AppendUtf8(text, characters[c]);
    return text;
}

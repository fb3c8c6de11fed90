/*
 * Turns the hexadecimal digits of a raw profile text into bytes, and writes bytes back over the
 * same digits. Both directions start where DigitsAt says and skip what HexValue rejects, so they
 * agree on which digit belongs to which byte.
 */
#include "strip/raw_profile.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Where the digits start: behind the empty first line, the name and the length.
std::optional<std::size_t> DigitsAt(std::string_view text) {
    std::size_t at = 0;
    for (int line = 0; line < 3; ++line) {
        at = text.find('\n', at);
        if (at == text.npos) return std::nullopt;
        ++at;
    }
    return at;
}

}  // namespace

std::optional<std::string> RawProfileBytes(std::string_view text) {
    const std::optional<std::size_t> at = DigitsAt(text);
    if (!at) return std::nullopt;
    std::string bytes;
    int high = -1;
    for (const char c : text.substr(*at)) {
        const int value = HexValue(c);
        if (value < 0) continue;
        if (high < 0) {
            high = value;
        } else {
            bytes += static_cast<char>(high << 4 | value);
            high = -1;
        }
    }
    // A single digit left over at the end is dropped.
    return bytes;
}

std::string WithRawProfileBytes(std::string_view text, std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string changed(text);
    std::size_t digit = 0;
    // With fewer than three line ends the loop starts at the end, and the text comes back
    // unchanged.
    for (std::size_t i = DigitsAt(text).value_or(text.size()); i < changed.size(); ++i) {
        if (HexValue(changed[i]) < 0 || digit / 2 >= bytes.size()) continue;
        const auto byte = static_cast<unsigned char>(bytes[digit / 2]);
        // Digit 3 is the low half of byte 1, and a byte 0x4A becomes "4a". Upper-case digits turn
        // lower-case even where the byte stays the same.
        changed[i] = kDigits[digit % 2 == 0 ? byte >> 4 : byte & 0xF];
        ++digit;
    }
    return changed;
}

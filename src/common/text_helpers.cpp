#include "common/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

std::string_view CutAtNul(std::string_view text) { return text.substr(0, text.find('\0')); }

bool IsAscii(std::string_view text) {
    // Eight bytes at a time, the last eight of a longer text overlapping the ones before.
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const auto eightAscii = [text](std::size_t at) {
        std::uint64_t x;
        std::memcpy(&x, text.data() + at, 8);
        return (x & kHighBits) == 0;
    };
    if (text.size() >= 8) {
        for (std::size_t at = 0; at + 8 < text.size(); at += 8) {
            if (!eightAscii(at)) return false;
        }
        return eightAscii(text.size() - 8);
    }
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view TrimLeadingSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimSpaces(std::string_view text) {
    text = TrimLeadingSpaces(text);
    // For an empty text the search gives npos, and adding one wraps it to zero, so the result is
    // empty too.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view LowerCaseIn(std::string_view text, std::span<char> room, std::string& spill) {
    if (text.size() > room.size()) {
        spill = LowerCase(text);
        return spill;
    }
    const auto end = std::copy(text.begin(), text.end(), room.begin());
    MakeLowerCase(std::span(room.begin(), end));
    return {room.data(), text.size()};
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    MakeLowerCase(lower);
    return lower;
}

// Each letter keeps its byte count, which is what makes the change possible in place: "À", C3 80,
// becomes "à", C3 A0.
void MakeLowerCase(std::span<char> lower) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte + 0x20);
        } else if (byte == 0xC3 && i + 1 < lower.size()) {
            // U+00C0 to U+00DE are C3 80 to C3 9E; U+00D7 (the multiplication sign) is no
            // letter.
            const unsigned char next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                lower[i + 1] = static_cast<char>(next + 0x20);
            }
            ++i;
        }
    }
}

double WholePart(double value) { return std::floor(value); }

std::string DecimalText(long long value) { return std::to_string(value); }

std::string WholeNumberText(double wholeNumber) {
    // The largest double has 309 digits.
    char text[320];
    const auto end = std::to_chars(text, text + sizeof text, wholeNumber,
                                   std::chars_format::fixed, 0).ptr;
    return std::string(text, end);
}

double LeadingNumber(std::string_view text) {
    std::size_t end = text.find_first_not_of(" \t");
    if (end == std::string_view::npos) return 0;
    const std::size_t start = end;
    if (text[end] == '+' || text[end] == '-') ++end;
    bool digit = false;
    bool point = false;
    for (; end < text.size(); ++end) {
        if (text[end] >= '0' && text[end] <= '9') {
            digit = true;
        } else if (text[end] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return 0;
    // from_chars takes no plus sign and never looks at the locale.
    std::size_t first = start;
    if (text[first] == '+') ++first;
    // Whole numbers of up to 15 digits, the most a version or size holds, are exact as
    // doubles: summed up here, as from_chars would give them, without its copy of the text.
    constexpr std::size_t kExactDigits = 15;
    const bool negative = text[first] == '-';
    if (!point && end - first - negative <= kExactDigits) {
        double whole = 0;
        for (std::size_t i = first + negative; i < end; ++i) whole = whole * 10 + (text[i] - '0');
        return negative ? -whole : whole;
    }
    double value = 0;
    std::from_chars(text.data() + first, text.data() + end, value);
    return value;
}

#include "common/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

int DecimalPlaces(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::OneDecimal: return 1;
    case NumberPattern::SixDecimals: return 6;
    default: return 0;
    }
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i - 1];
    }
}

// The magnitude of `value` times 10^places as whole-number digits: the value taken to 15
// significant digits, then rounded with halves away from zero.
std::string ScaledDigits(double value, int places) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, std::fabs(value),
                                   std::chars_format::scientific, 14).ptr;
    *end = '\0';
    // "d.dddddddddddddde+x": fifteen digits, the decimal point after the first.
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, 14);
    const long kept = std::strtol(text + 17, nullptr, 10) + 1 + places;
    if (kept >= static_cast<long>(digits.size())) {
        return digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
    }
    if (kept < 0) return "0";
    std::string scaled = digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
    return scaled.empty() ? "0" : scaled;
}

// Writes whole-number digits that hold `places` decimals in the pattern.
std::string Layout(bool negative, std::string digits, int places, NumberPattern pattern,
                   const NumberSeparators& separators) {
    const std::size_t decimals = static_cast<std::size_t>(places);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // A number that rounds to zero has no minus sign.
    const bool minus = negative && !digits.empty();
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    const std::size_t wholeLength = digits.size() - decimals;

    std::string text = minus ? "-" : "";
    for (std::size_t i = 0; i < wholeLength; ++i) {
        if (pattern == NumberPattern::Grouped && i > 0 && (wholeLength - i) % 3 == 0) {
            text += separators.thousands;
        }
        text += digits[i];
    }
    if (decimals > 0) text += separators.decimal + digits.substr(wholeLength);
    return text;
}

}  // namespace

std::string FormatNumber(double value, NumberPattern pattern, const NumberSeparators& separators) {
    if (std::isnan(value)) return {};
    if (std::isinf(value)) return value < 0 ? "-\u221E" : "\u221E";
    // Whole numbers below 10^15 need no rounding: most report numbers take this way.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        return FormatWholeNumber(value < 0, static_cast<std::uint64_t>(magnitude), pattern,
                                 separators);
    }
    const int places = DecimalPlaces(pattern);
    return Layout(value < 0, ScaledDigits(value, places), places, pattern, separators);
}

std::string FormatNumber(double value, NumberPattern pattern) {
    return FormatNumber(value, pattern, ReportNumberSeparators());
}

std::string FormatWholeNumber(bool negative, std::uint64_t magnitude, NumberPattern pattern,
                              const NumberSeparators& separators) {
    const int places = DecimalPlaces(pattern);
    const std::string digits = std::to_string(magnitude) + std::string(places, '0');
    return Layout(negative, digits, places, pattern, separators);
}

namespace {

std::optional<NumberSeparators>& ReportSeparators() {
    static std::optional<NumberSeparators> separators;
    return separators;
}

}  // namespace

const NumberSeparators& ReportNumberSeparators() {
    std::optional<NumberSeparators>& separators = ReportSeparators();
    if (!separators) separators = platform::UserNumberSeparators();
    return *separators;
}

void SetReportNumberSeparators(const NumberSeparators& separators) {
    ReportSeparators() = separators;
}

#include "common/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

int DecimalPlaces(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::OneDecimal: return 1;
    case NumberPattern::UpToTwoDecimals: return 2;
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

// The digits of ScaledDigits by a multiplication, where taking the value to 15 significant
// digits cannot change them. That moves the value by at most 5e-15 of itself, the
// multiplication by 1.2e-16 more: a product further than 1e-14 of itself from the middle
// between two whole numbers rounds to the same one either way. Most report numbers are
// such; the others take the decimal way.
std::optional<std::uint64_t> RoundedProduct(double magnitude, int places) {
    constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double product = magnitude * kPowersOfTen[places];
    if (!(product < 1e13)) return std::nullopt;
    const double whole = std::floor(product);
    const double aboveWhole = product - whole;
    if (std::fabs(aboveWhole - 0.5) <= product * 1e-14) return std::nullopt;
    return static_cast<std::uint64_t>(aboveWhole > 0.5 ? whole + 1 : whole);
}

// The magnitude of `value` times 10^places as whole-number digits: the value taken to 15
// significant digits, then rounded with halves away from zero.
std::string ScaledDigits(double value, int places) {
    if (const std::optional<std::uint64_t> rounded = RoundedProduct(std::fabs(value), places)) {
        return std::to_string(*rounded);
    }
    constexpr std::size_t kSignificant = 15;
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                          std::chars_format::scientific, kSignificant - 1).ptr;
    // "d.dddddddddddddde+x": the decimal point after the first digit, the exponent's sign
    // and digits after the "e".
    char digits[kSignificant];
    digits[0] = text[0];
    std::copy(text + 2, text + kSignificant + 1, digits + 1);
    int exponent = 0;
    std::from_chars(text + kSignificant + 3, end, exponent);
    if (text[kSignificant + 2] == '-') exponent = -exponent;

    const long kept = exponent + 1L + places;
    if (kept >= static_cast<long>(kSignificant)) {
        return std::string(digits, kSignificant) +
               std::string(static_cast<std::size_t>(kept) - kSignificant, '0');
    }
    if (kept < 0) return "0";
    std::string scaled(digits, static_cast<std::size_t>(kept));
    if (digits[kept] >= '5') Increment(scaled);
    return scaled.empty() ? "0" : scaled;
}

// Writes whole-number digits that hold `places` decimals in the pattern.
std::string Layout(bool negative, std::string_view digits, int places, NumberPattern pattern,
                   const NumberSeparators& separators) {
    const std::size_t decimals = static_cast<std::size_t>(places);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // A number that rounds to zero has no minus sign.
    const bool minus = negative && !digits.empty();
    // Zeros in front, so that there is at least one whole digit.
    const std::size_t zeros = digits.size() <= decimals ? decimals + 1 - digits.size() : 0;
    const std::size_t length = zeros + digits.size();
    const std::size_t wholeLength = length - decimals;
    const auto digit = [&](std::size_t i) { return i < zeros ? '0' : digits[i - zeros]; };

    std::string text = minus ? "-" : "";
    for (std::size_t i = 0; i < wholeLength; ++i) {
        if (pattern == NumberPattern::Grouped && i > 0 && (wholeLength - i) % 3 == 0) {
            text += separators.thousands;
        }
        text += digit(i);
    }
    std::size_t shown = length;
    if (pattern == NumberPattern::UpToTwoDecimals) {
        while (shown > wholeLength && digit(shown - 1) == '0') --shown;
    }
    if (shown > wholeLength) {
        text += separators.decimal;
        for (std::size_t i = wholeLength; i < shown; ++i) text += digit(i);
    }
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
    // Up to 20 digits, then the zeros of the decimals.
    char digits[32];
    char* end = std::to_chars(digits, digits + 20, magnitude).ptr;
    end = std::fill_n(end, places, '0');
    return Layout(negative, std::string_view(digits, end), places, pattern, separators);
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

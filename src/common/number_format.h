// Report numbers in the patterns "#,##0", "0", "0.0", "0.##" and "0.000000", with the user's
// separators.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/platform.h"

using NumberSeparators = platform::NumberSeparators;

enum class NumberPattern {
    Grouped,          // "#,##0": whole number, digits grouped in threes
    Whole,            // "0": whole number, no grouping
    OneDecimal,       // "0.0": one decimal place, no grouping
    UpToTwoDecimals,  // "0.##": at most two decimal places, trailing zeros left out
    SixDecimals,      // "0.000000": six decimal places, no grouping (GPS degrees)
};

// Halves go away from zero, judged on the number's decimal value to 15 significant digits.
// Not a number gives the empty text, an infinity "∞" or "-∞".
std::string FormatNumber(double value, NumberPattern pattern, const NumberSeparators& separators);
std::string FormatNumber(double value, NumberPattern pattern);

// The separators the report uses: the user's, read from the platform once, unless set.
const NumberSeparators& ReportNumberSeparators();
void SetReportNumberSeparators(const NumberSeparators& separators);

// Whole numbers of an integer type format exactly, however large (a file size of up to
// 2^64 - 1 bytes): no rounding to 15 digits.
std::string FormatWholeNumber(bool negative, std::uint64_t magnitude, NumberPattern pattern,
                              const NumberSeparators& separators);

template <std::integral Integer>
std::string FormatNumber(Integer value, NumberPattern pattern,
                         const NumberSeparators& separators) {
    const auto magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<Integer>) {
        if (value < 0) return FormatWholeNumber(true, 0 - magnitude, pattern, separators);
    }
    return FormatWholeNumber(false, magnitude, pattern, separators);
}

template <std::integral Integer>
std::string FormatNumber(Integer value, NumberPattern pattern) {
    return FormatNumber(value, pattern, ReportNumberSeparators());
}

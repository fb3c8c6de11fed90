// Report numbers in the patterns "#,##0", "0" and "0.0", with the user's separators.
#pragma once

#include <string>

#include "platform/platform.h"

using NumberSeparators = platform::NumberSeparators;

enum class NumberPattern {
    Grouped,     // "#,##0": whole number, digits grouped in threes
    Whole,       // "0": whole number, no grouping
    OneDecimal,  // "0.0": one decimal place, no grouping
};

// Halves go away from zero, judged on the number's decimal value to 15 significant digits.
std::string FormatNumber(double value, NumberPattern pattern, const NumberSeparators& separators);
std::string FormatNumber(double value, NumberPattern pattern);

// The separators the report uses: the user's, read from the platform once, unless set.
const NumberSeparators& ReportNumberSeparators();
void SetReportNumberSeparators(const NumberSeparators& separators);

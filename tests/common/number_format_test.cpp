/*
 * Checks how numbers become report text: rounding, decimals, grouping of thousands and the
 * separators. One table of doubles runs through FormatNumber with German and with English
 * separators. Further tests cover whole-number arguments, which must keep digits that a double
 * would lose, and the separators held for the whole program, which FormatNumber uses when a call
 * passes none.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The decimal separator comes first, then the one for thousands.
const NumberSeparators kGerman = {",", "."};
const NumberSeparators kEnglish = {".", ","};

struct FormatCase {
    double value;
    NumberPattern pattern;
    std::string german;
    std::string english;
};

// GoogleTest finds this function by the argument's type and shows its text when a case fails;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " as " << static_cast<int>(c.pattern);
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WithGermanAndEnglishSeparators) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().pattern, kGerman), GetParam().german);
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().pattern, kEnglish), GetParam().english);
}

using enum NumberPattern;

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(
        // Halves away from zero, judged on 15 significant digits: 0.35 is stored as
        // 0.34999999999999997.
        FormatCase{35.0 / 100, OneDecimal, "0,4", "0.4"},
        FormatCase{0.25, OneDecimal, "0,3", "0.3"},
        FormatCase{0.15, OneDecimal, "0,2", "0.2"},  // stored as 0.14999999999999999
        FormatCase{-0.0000005, SixDecimals, "-0,000001", "-0.000001"},
        FormatCase{53.0 + 32.0 / 60 + 45.12 / 3600, SixDecimals, "53,545867", "53.545867"},
        FormatCase{2.5, Whole, "3", "3"},
        FormatCase{-2.5, Whole, "-3", "-3"},
        FormatCase{1.45, OneDecimal, "1,5", "1.5"},
        FormatCase{2.4999, Whole, "2", "2"},
        FormatCase{0.04, OneDecimal, "0,0", "0.0"},
        FormatCase{0.05, OneDecimal, "0,1", "0.1"},
        FormatCase{0.004, Whole, "0", "0"},
        FormatCase{50, OneDecimal, "50,0", "50.0"},
        FormatCase{9.96, OneDecimal, "10,0", "10.0"},
        FormatCase{99.5, Whole, "100", "100"},
        // At most two decimals, and no trailing zeros nor a separator without decimals.
        FormatCase{25.4, UpToTwoDecimals, "25,4", "25.4"},
        FormatCase{72, UpToTwoDecimals, "72", "72"},
        FormatCase{28.346, UpToTwoDecimals, "28,35", "28.35"},
        FormatCase{0.125, UpToTwoDecimals, "0,13", "0.13"},
        FormatCase{71.999, UpToTwoDecimals, "72", "72"},
        FormatCase{0.004, UpToTwoDecimals, "0", "0"},
        FormatCase{-0.6, UpToTwoDecimals, "-0,6", "-0.6"},
        FormatCase{1200, Whole, "1200", "1200"},
        FormatCase{1234567, Grouped, "1.234.567", "1,234,567"},
        FormatCase{999, Grouped, "999", "999"},
        FormatCase{1000, Grouped, "1.000", "1,000"},
        FormatCase{999999.5, Grouped, "1.000.000", "1,000,000"},
        FormatCase{0, Grouped, "0", "0"},
        FormatCase{-1234.5, Grouped, "-1.235", "-1,235"},
        FormatCase{1e20, Grouped, "100.000.000.000.000.000.000",
                   "100,000,000,000,000,000,000"},
        // A number that rounds to zero has no minus sign.
        FormatCase{-0.04, OneDecimal, "0,0", "0.0"},
        FormatCase{-0.4, Whole, "0", "0"},
        FormatCase{-0.0, Whole, "0", "0"},
        FormatCase{std::numeric_limits<double>::infinity(), Whole, "\u221E", "\u221E"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), Whole, "", ""}));

TEST(FormatNumber, WholeNumbersAreExact) {
    // 9007199254740993 is 2^53 + 1; on the way through a double it would end in 992.
    const struct {
        std::uint64_t value;
        std::string grouped;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {9007199254740993, "9.007.199.254.740.993"},  // not a double
        {std::numeric_limits<std::uint64_t>::max(), "18.446.744.073.709.551.615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatNumber(c.value, Grouped, kGerman), c.grouped);
    }
    // The smallest 64-bit value has no positive counterpart in its type, so its digits cannot be
    // had by plain negation.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), Grouped, kEnglish),
              "-9,223,372,036,854,775,808");
    // A whole number still gets the decimals its pattern asks for.
    EXPECT_EQ(FormatNumber(-12, OneDecimal, kGerman), "-12,0");
    EXPECT_EQ(FormatNumber(1200, Whole, kGerman), "1200");
}

TEST(ReportNumberSeparators, SetSeparatorsAreUsed) {
    // These marks differ from the German and English ones, so a result can only come from the
    // values set here.
    SetReportNumberSeparators({"#", "'"});
    EXPECT_EQ(FormatNumber(1234.5, OneDecimal), "1234#5");
    EXPECT_EQ(FormatNumber(1234567.0, Grouped), "1'234'567");
    // The setting outlives the test, so it ends on ordinary separators and not on the odd marks
    // above.
    SetReportNumberSeparators(kGerman);
    EXPECT_EQ(ReportNumberSeparators().decimal, ",");
    EXPECT_EQ(ReportNumberSeparators().thousands, ".");
}

}  // namespace

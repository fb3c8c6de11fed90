/*
 * Checks the helpers that cut, trim, lower-case and test texts, write whole numbers as digits and
 * read a number from the start of a text. The tests share no state; each runs its inputs through a
 * helper and compares the result. The texts may hold NUL bytes or break off inside a UTF-8
 * character.
 */
#include "common/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace std::string_literals;

TEST(CutAtNul, EndsAtTheFirstNul) {
    // The s suffix keeps the NULs in the text; a plain literal would already end at the first one.
    const struct {
        std::string text;
        std::string cut;
    } cases[] = {
        {"Canon\0\0\0"s, "Canon"},
        {"a\0b\0"s, "a"},
        {"\0Canon"s, ""},
        {"Canon", "Canon"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CutAtNul(c.text), c.cut);
    }
}

// Texts of every length up to two blocks and a half, with one byte beyond ASCII at each place.
TEST(IsAscii, FindsAByteBeyondAsciiAnywhere) {
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string ascii(length, 'a');
        EXPECT_TRUE(IsAscii(ascii)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string text = ascii;
            // 80 hex is the lowest byte value beyond ASCII, with nothing but the top bit set.
            text[at] = '\x80';
            EXPECT_FALSE(IsAscii(text)) << length << " " << at;
        }
    }
}

TEST(TrimSpaces, RemovesOnlyCode32) {
    const struct {
        std::string text;
        std::string trimmed;
        std::string leadingTrimmed;
    } cases[] = {
        {"  Canon EOS  ", "Canon EOS", "Canon EOS  "},
        {"\tCanon\n", "\tCanon\n", "\tCanon\n"},
        {"   ", "", ""},
        {"", "", ""},
        {"x", "x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TrimSpaces(c.text), c.trimmed);
        EXPECT_EQ(TrimLeadingSpaces(c.text), c.leadingTrimmed);
    }
}

TEST(LowerCase, AsciiAndLatin1Letters) {
    // In UTF-8, Ä is C3 84 and ä is C3 A4, so the second byte rises by 20 hex and the length
    // stays. × and ß lie next to or among the capitals and must not be shifted along with them; [
    // and @ are the neighbours of Z and A. A lone C3 has no second byte to change.
    const struct {
        std::string text;
        std::string lower;
    } cases[] = {
        {"English.LNG", "english.lng"},
        {"ÄÖÜ ÀÉÞ", "äöü àéþ"},
        {"ß × Œ Ÿ", "ß × Œ Ÿ"},  // no upper-case form, no letter, beyond Latin-1
        {"[Z@]", "[z@]"},
        {"\xC3", "\xC3"},  // cut in the middle of a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LowerCase(c.text), c.lower);
    }
}

TEST(WholePart, RoundsTowardMinusInfinity) {
    EXPECT_EQ(WholePart(2.7), 2);
    // A plain conversion to an integer would cut toward zero and give -2.
    EXPECT_EQ(WholePart(-2.5), -3);
    EXPECT_EQ(WholePart(-0.1), -1);
    EXPECT_EQ(WholePart(5), 5);
}

TEST(DecimalText, DigitsWithMinusOnlyWhenNegative) {
    const struct {
        long long value;
        std::string text;
    } cases[] = {
        {0, "0"},
        {1234567, "1234567"},
        {-5, "-5"},
        {-1234567, "-1234567"},
        {LLONG_MIN, "-9223372036854775808"},
        {LLONG_MAX, "9223372036854775807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DecimalText(c.value), c.text);
    }
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Blanks, one sign, digits and one dot are read, and the first other character ends the
    // number. So a comma or an exponent stops it: "1,5" and "1e3" both give 1. Without a digit
    // directly after the sign or dot the result is 0, which a caller cannot tell from a real zero.
    const struct {
        std::string text;
        double number;
    } cases[] = {
        {"8.25", 8.25},
        {"12pt", 12},
        {"  8", 8},
        {"-3.5x", -3.5},
        {"+7", 7},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"02", 2},
        {"-12", -12},
        {"999999999999999", 999999999999999.0},
        {"12345678901234567890", 12345678901234567890.0},
        {"1,5", 1},
        {"1e3", 1},
        {"", 0},
        {"pt", 0},
        {"-", 0},
        {".", 0},
        {"- 5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.number);
    }
}

}  // namespace

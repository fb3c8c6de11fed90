/*
 * Runs sample strings through PlainText and compares them with the expected text, and checks that
 * IsPlainText agrees with whether anything had to change. Cleaned text must also pass as plain, so
 * a second pass finds nothing more to replace. The last test does the same for values that
 * AppendPlainValues puts into a language text.
 */
#include "report/plain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "language/lang_table.h"

namespace {

using namespace std::string_literals;

const std::string kFffd = "\xEF\xBF\xBD";

TEST(PlainText, ControlCharactersAndBytesThatAreNoUtf8BecomeReplacementCharacters) {
    // A C1 control in well-formed UTF-8 gives one replacement character, but malformed UTF-8 gives
    // one per byte: "\xE2\x82" gives two, the surrogate three. The s suffix keeps the string that
    // starts with a NUL from being empty.
    const struct {
        std::string text;
        std::string plain;
    } cases[] = {
        {"", ""},
        {"NIKON D70", "NIKON D70"},
        {"Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x93\xB7", "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x93\xB7"},
        {"\x1B[2J\x1B]0;owned\x07", kFffd + "[2J" + kFffd + "]0;owned" + kFffd},
        {"Nikon\r  Marke: forged", "Nikon" + kFffd + "  Marke: forged"},
        {"a\r\nb\nc\td", "a" + kFffd + kFffd + "b" + kFffd + "c" + kFffd + "d"},
        {"\0x\x7F"s, kFffd + "x" + kFffd},
        // Long texts are looked at eight bytes at a time: each byte of a block counts.
        {"0123456789 ~ abcd", "0123456789 ~ abcd"},
        {"0123456789abcdef\x7F", "0123456789abcdef" + kFffd},
        {"01234567\x1F" "89abcdef", "01234567" + kFffd + "89abcdef"},
        {"0123456789abcde\x01", "0123456789abcde" + kFffd},
        {"\x10" "123456789abcdef", kFffd + "123456789abcdef"},
        // C1 controls as UTF-8 (CSI, NEL) and as the bare bytes of an 8-bit terminal.
        {"\xC2\x9B" "31m\xC2\x85", kFffd + "31m" + kFffd},
        {"\x9B" "31m", kFffd + "31m"},
        {"\xC2\xA0\xC2\x9F\xC2\xA0", "\xC2\xA0" + kFffd + "\xC2\xA0"},
        {"\xE2\x82", kFffd + kFffd},       // cut short
        {"\xC0\x9B", kFffd + kFffd},       // an overlong CSI
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},  // a surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlainText(c.text), c.plain);
        EXPECT_EQ(IsPlainText(c.text), c.text == c.plain);
        EXPECT_TRUE(IsPlainText(PlainText(c.text)));
    }
}

TEST(PlainText, ValuesOfALineAreMadePlainAndTheLanguageTextKept) {
    // With no entry in the table, the text passed in the call is used.
    LangTable.clear();
    std::string out;
    const std::string_view values[] = {"72", "dpi\x1B[0m"};
    AppendPlainValues(out, "Main|OutPicInfoResH", "  Horiz. Aufl.:  $s1$ $s2$", values);
    EXPECT_EQ(out, "  Horiz. Aufl.:  72 dpi" + kFffd + "[0m");
    // out is not cleared, so the second text must land behind the first. The language text's own
    // tab stays, and the placeholders may come in another order than the values.
    const std::string_view plain[] = {"72", "dpi"};
    AppendPlainValues(out, "Main|OutPicInfoResH", "\t$s2$ $s1$", plain);
    EXPECT_EQ(out, "  Horiz. Aufl.:  72 dpi" + kFffd + "[0m\tdpi 72");
}

}  // namespace

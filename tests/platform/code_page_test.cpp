/*
 * Checks the conversion between code page bytes and UTF-8 text in both directions. Decoding runs
 * as one parameterised test per table row. Encoding is checked by a round trip through all bytes
 * of code page 1252 and by a table of characters that the target page may lack.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

struct CodePageCase {
    const char* name;
    // A std::string, not a C string, so that a case can hold a zero byte.
    std::string bytes;
    unsigned codePage;
    std::string text;
};

// The ANSI cases assume a Western ANSI code page, as on the test machines.
const CodePageCase kCodePageCases[] = {
    {"ascii", "Canon EOS 5D", platform::kAnsiCodePage, "Canon EOS 5D"},
    {"umlauts", "Gr\xFC\xDF" "e \xC4\xD6\xDC", platform::kAnsiCodePage, "Grüße ÄÖÜ"},
    {"euro", "\x80", 1252, "€"},
    {"high bytes", "\x8A\x9C\x9F\xA0\xFF", 1252, "Šœ\u0178\u00A0ÿ"},
    {"undefined bytes", "\x81\x8D\x8F\x90\x9D", 1252, "\u0081\u008D\u008F\u0090\u009D"},
    {"inner nul", std::string("a\0b", 3), 1252, std::string("a\0b", 3)},
    {"empty", "", 1252, ""},
    {"greek", "\xE1\xE2\xE3 \xA2", 1253, "αβγ Ά"},
    {"cyrillic", "\xC0\xE1\xE2", 1251, "Абв"},
    {"shift jis pair", "\x82\xA0", 932, "あ"},
};

class DecodeCodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(DecodeCodePageTest, GivesTheCharacters) {
    EXPECT_EQ(platform::DecodeCodePage(GetParam().bytes, GetParam().codePage), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(CodePages, DecodeCodePageTest, ::testing::ValuesIn(kCodePageCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so "high bytes" becomes "high_bytes".
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

TEST(EncodeCodePage, EveryWindows1252ByteComesBack) {
    std::string bytes;
    // The counter is an int because a byte-sized one would wrap before reaching 256. The five
    // undefined bytes come back as well, since they decode to the control characters of the same
    // value.
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(platform::EncodeCodePage(platform::DecodeCodePage(bytes, 1252), 1252), bytes);
}

TEST(EncodeCodePage, MissingCharactersBecomeQuestionMarks) {
    const struct {
        std::string text;
        unsigned codePage;
        std::string bytes;
    } cases[] = {
        {"Grüße", platform::kAnsiCodePage, "Gr\xFC\xDF" "e"},
        {"α€", 1252, "?\x80"},
        {"ā", 1252, "?"},  // no best-fit "a"
        {"日本", 1252, "??"},
        {"a\xFF" "b", 1252, "a?b"},  // not UTF-8
        {"αβ€", 1253, "\xE1\xE2\x80"},
        {"ä", 1253, "?"},
        {"あ", 932, "\x82\xA0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::EncodeCodePage(c.text, c.codePage), c.bytes);
    }
}

}  // namespace

/*
 * Checks that the Charset entry of a language file selects the code page for its texts. The number
 * is first tested alone with CharsetNumber. Then whole files are written, and the same name is
 * read in two ways, through the loaded LangTable and through GetLanguageName, which must agree.
 */
#include <string>

#include <gtest/gtest.h>

#include "language/lang_table.h"
#include "language/language_catalogue.h"
#include "language/language_charset.h"
#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

TEST(CharsetNumberTest, ReadsTheNumberInTheFirstFourCharacters) {
    // Only four characters count, so "16100" gives 1610, and a leading blank uses up one of them.
    // Reading stops at the first character that is no digit, and a value without a leading number
    // gives 0. The last literal is split because its digits would otherwise continue the hex
    // escape.
    const struct {
        const char* value;
        int number;
    } cases[] = {
        {"161", 161}, {"238 Central European", 238}, {" 204", 204}, {"16100", 1610},
        {"12.7", 12}, {"0", 0}, {"", 0}, {"$$", 0}, {"Greek", 0}, {"\xC3\xA4" "161", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CharsetNumber(c.value), c.number);
    }
}

class LanguageCodePageTest : public testing::Test {
protected:
    void TearDown() override { LangTable.clear(); }

    std::string folder_ = fixture::TestFolder("charset");
};

// The file's texts come through the code page of its Charset entry, wherever that entry
// stands; without one of its own the ANSI code page applies.
TEST_F(LanguageCodePageTest, TextsAreDecodedThroughTheCharsetCodePage) {
    // The ANSI code page depends on the system, so the expected text is computed rather than
    // written out.
    const std::string ansiE4 = platform::DecodeCodePage("\xE4");
    // In "first wins" the byte E1 is alpha in the Greek code page but an accented a in the Central
    // European one, so the text shows which entry was used. In "empty" the first entry decides
    // although it has no number, and the later 238 is ignored.
    const struct {
        const char* name;
        std::string before;  // lines before and after the name line
        std::string after;
        std::string valueBytes;
        std::string text;
    } cases[] = {
        {"polish", "Charset=238\r\n", "", "\xB3\xF3\xBF", "\xC5\x82\xC3\xB3\xC5\xBC"},  // łóż
        {"greek", "Charset=161\r\n", "", "\xE1\xE2", "\xCE\xB1\xCE\xB2"},  // αβ
        {"cyrillic", "Charset=204\r\n", "", "\xE4\xE0", "\xD0\xB4\xD0\xB0"},  // да
        {"turkish", "Charset=162\r\n", "", "\xFD\xFE", "\xC4\xB1\xC5\x9F"},  // ış
        {"japanese", "Charset=128\r\n", "", "\x82\xA0", "\xE3\x81\x82"},  // あ
        {"after", "", "  CHARSET = 238 EE\r\n", "\xB3", "\xC5\x82"},
        {"first wins", "Charset=161\r\nCharset=238\r\n", "", "\xE1", "\xCE\xB1"},
        {"ansi", "Charset=0\r\n", "", "\xE4", ansiE4},
        {"missing", "", "", "\xE4", ansiE4},
        {"unknown", "Charset=1\r\n", "", "\xE4", ansiE4},
        {"empty", "Charset=\r\nCharset=238\r\n", "", "\xE4", ansiE4},
        {"comment", "; Charset=238\r\n", "", "\xE4", ansiE4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_ + platform::kPathSeparator + "test.lng";
        // Each case overwrites the same file. The table is not cleared in between, so a load must
        // also replace the name left by the case before.
        fixture::WriteFile(path, c.before + "Language|Language=" + c.valueBytes + "\r\n" + c.after);
        EXPECT_GT(LoadLanguageFile(path), 0);
        EXPECT_EQ(GetLangText("Language|Language", ""), c.text);
        EXPECT_EQ(GetLanguageName(path), c.text);
    }
}

}  // namespace

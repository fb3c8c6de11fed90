/*
 * Checks how a text is found by its key, replaced by a default and filled with values, and how
 * text is split and replaced. The lookup tests share the global LangTable, which the fixture fills
 * before each test and empties after it, so they do not depend on their order. Values go to
 * GetLangText as one string joined by NUL characters and to GetLangTextWith as a list. The tests
 * of SplitText and ReplaceAll take all they need from their case tables and use no fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "language/lang_table.h"

namespace {

// Placeholder values as callers pass them: joined by NUL characters.
std::string Arguments(const std::vector<std::string>& pieces) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The separator goes between pieces only, so {"1", "", "3"} becomes 1, NUL, NUL, 3 and
        // keeps its empty middle piece. No pieces and one empty piece both give the empty string.
        if (i > 0) joined += '\0';
        joined += pieces[i];
    }
    return joined;
}

class LangLookupTest : public testing::Test {
protected:
    void SetUp() override {
        // Keys stand here in lower case because the lookup lower-cases the key it is given, not
        // the keys of the table. Assigning the whole table also drops anything left in it.
        LangTable = {
            {"main|outresolution", "  Horiz. Aufl.:  $s1$ $s2$"},
            {"main|outempty", ""},
            {"main|outhidden", "$$"},
            {"main|\u00E4nderung", "changed"},
            {"main|" + std::string(70, 'l') + "\u00E4", "long"},
        };
    }
    void TearDown() override { LangTable.clear(); }
};

struct LookupCase {
    const char* name;
    std::string key;
    std::string defaultText;
    std::string arguments;
    std::string expected;
};

TEST_F(LangLookupTest, LooksUpAndFillsPlaceholders) {
    // An empty arguments string means no values at all, so placeholders stay. Pieces are filled in
    // one after the other: "[$s1$]" with the pieces "$s2$" and "zwei" becomes "[$s2$]" and then
    // "[zwei]". Within one pass the inserted text is not searched again, or a piece holding its
    // own placeholder would never come to an end.
    const LookupCase cases[] = {
        {"table text, key in any letter case", "Main|OutResolution", "default",
         Arguments({"72", "dpi (Punkte/Zoll)"}), "  Horiz. Aufl.:  72 dpi (Punkte/Zoll)"},
        {"key is not trimmed", " main|outresolution", "default", "", "default"},
        {"key with a Latin-1 capital", "Main|\u00C4nderung", "default", "", "changed"},
        {"long key in any letter case", "MAIN|" + std::string(70, 'L') + "\u00C4", "default", "",
         "long"},
        {"missing key gives the default", "Main|OutMissing", "Breite: $s1$", "640",
         "Breite: 640"},
        {"empty value gives the default", "Main|OutEmpty", "Vorgabe", "", "Vorgabe"},
        {"$$ gives the empty text", "Main|OutHidden", "Vorgabe", "x", ""},
        {"$$ as default gives the empty text", "Main|OutMissing", "$$", "", ""},
        {"no arguments leave placeholders", "Main|OutMissing", "a$s1$b", "", "a$s1$b"},
        {"empty piece", "Main|OutMissing", "$s1$|$s2$|$s3$", Arguments({"1", "", "3"}),
         "1||3"},
        {"placeholder without piece stays", "Main|OutMissing", "$s1$ $s3$",
         Arguments({"a", "b"}), "a $s3$"},
        {"placeholder twice, $s10$ and $S1$ untouched", "Main|OutMissing",
         "$s1$ $s10$ $s1$ $S1$", "x", "x $s10$ x $S1$"},
        {"tenth piece", "Main|OutMissing", "$s1$|$s10$",
         Arguments({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "a|j"},
        {"piece holding its own placeholder is inserted once", "Main|OutMissing",
         "Datei: $s1$", "/fotos/$s1$/bild.jpg", "Datei: /fotos/$s1$/bild.jpg"},
        {"piece 1 holding $s2$ is filled by the next pass", "Main|OutMissing", "[$s1$]",
         Arguments({"$s2$", "zwei"}), "[zwei]"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetLangText(c.key, c.defaultText, c.arguments), c.expected);
    }
}

TEST_F(LangLookupTest, EmptyTableGivesDefaults) {
    LangTable.clear();
    // The default goes through the same filling as a text from the table.
    EXPECT_EQ(GetLangText("Main|OutResolution", "Aufl.: $s1$", "72"), "Aufl.: 72");
}

// A list can hold one empty value, which the joined form cannot tell from no value. Here $s1$ is
// therefore replaced by nothing instead of being left in the text.
TEST_F(LangLookupTest, SingleEmptyPieceGivenOneByOneFillsFirstPlaceholder) {
    EXPECT_EQ(GetLangTextWith("Main|OutFileName", "Dateiname: $s1$", {""}), "Dateiname: ");
    EXPECT_EQ(GetLangTextWith("Main|OutResolution", "", {"300", "dpi"}),
              "  Horiz. Aufl.:  300 dpi");
    EXPECT_EQ(GetLangTextWith("Main|OutHidden", "x", {"y"}), "");
}

TEST(SplitTextTest, GivesThePartsBetweenSeparators) {
    using namespace std::string_literals;
    // The s suffix keeps the length of literals with NUL characters inside; a plain literal would
    // end at the first one. The parts always number one more than the separators: "a", NUL, NUL,
    // "b", NUL has three separators and gives four parts, and the empty text gives one empty part.
    const struct {
        std::string text;
        char separator;
        std::vector<std::string> expected;
    } cases[] = {
        {"", '\0', {""}},
        {"72", '\0', {"72"}},
        {"72\0dpi"s, '\0', {"72", "dpi"}},
        {"\0"s, '\0', {"", ""}},
        {"a\0\0b\0"s, '\0', {"a", "", "b", ""}},
        {"a,b", ',', {"a", "b"}},
    };
    for (const auto& c : cases) {
        // PrintToString shows NUL characters as escapes, so the failing case can be read in the
        // output.
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(SplitText(c.text, c.separator), c.expected);
    }
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceOnce) {
    // An empty pattern needs a rule of its own, since a string search finds it at every position.
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        {"$s1$x$s1$", "$s1$", "", "x"},
        {"aa", "a", "aa", "aaaa"},    // inserted text is not scanned again
        {"aaa", "aa", "b", "ba"},     // scanning goes on after the match
        {"Abc", "a", "x", "Abc"},     // letter case matters
        {"abc", "", "x", "abc"},      // an empty pattern replaces nothing
        {"", "a", "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" / ") + c.pattern);
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected);
    }
}

}  // namespace

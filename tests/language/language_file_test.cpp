#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "language/lang_table.h"
#include "language/language_file.h"
#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

using namespace std::string_literals;

class LanguageFileTest : public testing::Test {
protected:
    void TearDown() override { LangTable.clear(); }

    // Writes `bytes` as a language file of this test and returns its path.
    std::string WriteLanguageFile(const std::string& bytes) {
        const std::string path = folder_ + platform::kPathSeparator + "test.lng";
        fixture::WriteFile(path, bytes);
        return path;
    }

private:
    std::string folder_ = fixture::TestFolder(
        std::string("lang-") + testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(LanguageFileTest, SplitsLinesAtCrLfAndLoneCr) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb\n", {"a\n", "b\n"}},
        {"a\r\r\nb\r\n\r\n", {"a", "", "b", ""}},
        {"a\n\nb", {"a\n\nb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const LanguageFileLines read = ReadLanguageFile(WriteLanguageFile(c.bytes));
        EXPECT_TRUE(read.complete);
        EXPECT_EQ(read.lines, c.lines);
    }
}

TEST_F(LanguageFileTest, MissingFileIsNotComplete) {
    const LanguageFileLines read = ReadLanguageFile(WriteLanguageFile("") + ".gone");
    EXPECT_FALSE(read.complete);
    EXPECT_TRUE(read.lines.empty());
}

TEST_F(LanguageFileTest, KeepsEntriesAndSkipsTheRest) {
    const std::string file =
        "  ; comment after spaces=1\r\n"
        "\t;tab=2\r\n"
        "#c=3\r"
        "*c=4\r\n"
        "'c=5\r\n"
        "\r\n"
        "     \r\n"
        "no equals sign\r\n"
        "   MAIN|OUTFITITLE = Datei\r\n"
        "Main|OutEquals=a=b\r\n"
        "Main|OutDup=first\r\n"
        "MAIN|OUTDUP=second\r\n"
        "Main|OutBlanks=  v  \r\n"
        "=no key\r\n"
        "Main|OutHidden=$$\r\n"
        "Main|OutEmpty=\r\n"
        "Main|Out\xC4=\xE4\r\n"
        "Main|OutLast=end";
    EXPECT_EQ(LoadLanguageFile(WriteLanguageFile(file)), 10);

    EXPECT_EQ(LangTable.count("\t;tab"), 1u);
    EXPECT_EQ(LangTable.count(""), 1u);
    const struct {
        const char* key;
        std::string expected;
    } lookups[] = {
        {"; comment after spaces", "default"},
        {"Main|OutFITitle", " Datei"},
        {"Main|OutEquals", "a=b"},
        {"Main|OutDup", "first"},
        {"Main|OutBlanks", "  v  "},
        {"Main|OutHidden", ""},
        {"Main|OutEmpty", "default"},
        {"Main|OutLast", "end"},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.key);
        EXPECT_EQ(GetLangText(l.key, "default"), l.expected);
    }
    // Bytes become characters through the code page before the key is lower-cased.
    const std::string key = "main|out" + platform::DecodeCodePage("\xE4");
    ASSERT_EQ(LangTable.count(key), 1u);
    EXPECT_EQ(LangTable[key], platform::DecodeCodePage("\xE4"));
}

TEST_F(LanguageFileTest, LineFeedsAloneDoNotEndLines) {
    const struct {
        std::string file;
        std::string key;
        std::string value;
    } cases[] = {
        {"; comment\nMain|OutA=1\n", "", ""},
        {"Main|OutA=1\nMain|OutB=2\n", "main|outa", "1\nMain|OutB=2\n"},
        {"text\nMain|OutA=1", "text\nmain|outa", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        const std::int32_t count = LoadLanguageFile(WriteLanguageFile(c.file));
        if (c.key.empty()) {
            EXPECT_EQ(count, 0);
        } else {
            EXPECT_EQ(count, 1);
            EXPECT_EQ(LangTable[c.key], c.value);
        }
    }
}

}  // namespace

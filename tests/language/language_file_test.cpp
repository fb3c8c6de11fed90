/*
 * Checks how a language file is cut into lines and how those lines become entries of LangTable.
 * The lower layer, LanguageLineReader, is run through LinesOf, which collects the lines and the
 * failure flag. The upper layer, LoadLanguageFile, is judged by the count it returns, by the table
 * and by GetLangText. Each test writes its bytes to a file in a folder of its own, and the fixture
 * clears the global table afterwards.
 */
#include <cstdint>
#include <filesystem>
#include <limits>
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
        // The name is the same on every call, so a test with several cases replaces its file each
        // time and must read it before writing the next.
        const std::string path = folder_ + platform::kPathSeparator + "test.lng";
        fixture::WriteFile(path, bytes);
        return path;
    }

private:
    std::string folder_ = fixture::TestFolder(
        std::string("lang-") + testing::UnitTest::GetInstance()->current_test_info()->name());
};

struct ReadLines {
    std::vector<std::string> lines;
    bool failed;
};

// The default limit is the largest 64-bit number, so without an argument the whole file is read.
ReadLines LinesOf(const std::string& path,
                  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max()) {
    LanguageLineReader reader(path, limit);
    ReadLines read;
    std::string line;
    while (reader.Next(line)) read.lines.push_back(line);
    // Next ends the loop in the same way for the end of the file and for a file that cannot be
    // opened; only Failed tells the two apart.
    read.failed = reader.Failed();
    return read;
}

TEST_F(LanguageFileTest, SplitsLinesAtCrLfAndLoneCr) {
    // A LF belongs to the line end only directly after a CR; elsewhere it stays in the text, so
    // "a\n\rb\n" gives "a\n" and "b\n". Two line ends in a row give an empty line, but a line end
    // at the very end of the file does not start another one.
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
        const ReadLines read = LinesOf(WriteLanguageFile(c.bytes));
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(read.lines, c.lines);
    }
}

TEST_F(LanguageFileTest, MissingFileFails) {
    // The suffix makes a path that was never written, in a folder that exists.
    const ReadLines read = LinesOf(WriteLanguageFile("") + ".gone");
    EXPECT_TRUE(read.failed);
    EXPECT_TRUE(read.lines.empty());
}

// The file is read in blocks: line ends that fall on a block boundary, CR LF split by one,
// and lines longer than the longest kept one, wherever they stand.
TEST_F(LanguageFileTest, SkipsOverlongLinesAndReadsAcrossBlocks) {
    const std::string longest(kMaxLanguageLine, 'x');
    const std::string overlong(kMaxLanguageLine + 1, 'y');
    const std::string huge(3 * kMaxLanguageLine + 5, 'z');
    // 65535 characters put the CR on the last byte of a 64 KiB block and what follows at the start
    // of the next, so the reader has to remember the CR to drop a LF there. An overlong line is
    // dropped up to its real end: a lone LF does not end it, and in the last case only "e"
    // remains. Skipping a line is not a failure.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"longest kept", longest + "\r\na", {longest, "a"}},
        {"overlong skipped", "a\r" + overlong + "\r\nb\r\n", {"a", "b"}},
        {"overlong last line", "a\r\n" + overlong, {"a"}},
        {"huge line", huge + "\rb" + "\r" + huge, {"b"}},
        {"CR LF across a block end", std::string(65535, 'c') + "\r\nd", {std::string(65535, 'c'), "d"}},
        {"CR at a block end", std::string(65535, 'c') + "\rd", {std::string(65535, 'c'), "d"}},
        {"LF after an overlong line", overlong + "\n\r\ne", {"e"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadLines read = LinesOf(WriteLanguageFile(c.bytes));
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(read.lines, c.lines);
    }
}

TEST_F(LanguageFileTest, ByteLimitGivesOnlyTheLinesWithinIt) {
    const std::string path = WriteLanguageFile("one\r\ntwo\r\nthree");
    // The CR of the first line is byte 4 and that of the second is byte 9, so limits 4 and 9 are
    // just enough for one and two lines. The file has 15 bytes; at 14 the last line is cut short
    // and is dropped rather than given as "thre".
    const struct {
        std::uint64_t limit;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {}},
        {3, {}},  // the line end is beyond the limit
        {4, {"one"}},  // the LF of the CR LF is beyond it
        {8, {"one"}},
        {9, {"one", "two"}},
        {14, {"one", "two"}},
        {15, {"one", "two", "three"}},  // the end of the file, not the limit, ends the last line
        {1000, {"one", "two", "three"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const ReadLines read = LinesOf(path, c.limit);
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(read.lines, c.lines);
    }
}

TEST_F(LanguageFileTest, HugeFileWithoutLineEndsLoadsNothing) {
    // A sparse file: hundreds of megabytes on no disk space, and more than a 32-bit program
    // could hold twice.
    const std::string path = WriteLanguageFile("Main|OutFITitle=first\r\n");
    // Growing the file adds zero bytes, which hold neither a line end nor an equals sign. They
    // form one unfinished line after the first entry, so the count stays at 1.
    std::filesystem::resize_file(fixture::FsPath(path), 300u << 20);
    EXPECT_EQ(LoadLanguageFile(path), 1);
    EXPECT_EQ(GetLangText("Main|OutFITitle", ""), "first");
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
    // Fifteen lines have an equals sign and ten are counted. The four begun by ; # * or ' are
    // comments, and the second OutDup is dropped because the first entry of a key stays.
    EXPECT_EQ(LoadLanguageFile(WriteLanguageFile(file)), 10);

    // Only blanks are skipped at the start of a line. The tab stays part of the key, so the
    // semicolon is not the first character and the line is no comment.
    EXPECT_EQ(LangTable.count("\t;tab"), 1u);
    // A line that starts with the equals sign is kept under the empty key.
    EXPECT_EQ(LangTable.count(""), 1u);
    // Blanks around the key are dropped but those of the value are kept, and only the first equals
    // sign divides the line. "default" comes back both for a key that is not there and for an
    // empty value, whereas $$ gives the empty text.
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
    // The file holds the key with byte C4, which is a capital letter in code page 1252 with E4 as
    // its small form. Lower-casing the raw bytes as ASCII would leave it unchanged. The count is
    // asserted first because the index operator below would add a missing key.
    ASSERT_EQ(LangTable.count(key), 1u);
    EXPECT_EQ(LangTable[key], platform::DecodeCodePage("\xE4"));
}

TEST_F(LanguageFileTest, LineFeedsAloneDoNotEndLines) {
    // With no CR each file is a single line. The first is therefore all comment, the second keeps
    // its other entry inside the value, and the third takes the text before the LF into its key.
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
        // An empty key marks the case that must load nothing.
        if (c.key.empty()) {
            EXPECT_EQ(count, 0);
        } else {
            EXPECT_EQ(count, 1);
            // A missing key would be added with an empty value here, which still fails the
            // comparison.
            EXPECT_EQ(LangTable[c.key], c.value);
        }
    }
}

}  // namespace

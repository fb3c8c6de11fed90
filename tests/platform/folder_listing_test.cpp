/*
 * Checks how file names are matched against wildcard patterns, how a folder's files are listed by
 * such a pattern, and how two names are ordered when letter case is ignored. The matcher is tried
 * on plain strings first. The listing test then fills a real folder and expects the same names
 * from both ways of getting them: listing by pattern in one call, or reading the entries once and
 * filtering them. Names are sorted before each comparison of a filled list, so no test relies on
 * the order in which a folder gives them.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/platform.h"
#include "support/concealed_file.h"
#include "support/exif_builder.h"

namespace {

// A pattern has to cover the whole name. "abcbc" against "a*bc" needs a second try: the star first
// stops before the inner "bc", which leaves "bc" over, and must then take that as well.
TEST(NamePatternTest, MatchesWildcardsWithAsciiCaseIgnored) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"English.lng", "*.lng", true},
        {"c.LNG", "*.lng", true},
        {".lng", "*.lng", true},
        {"a.b.lng", "*.lng", true},
        {"a.lng.lng", "*.lng", true},
        {"x.lngx", "*.lng", false},
        {"\xC3\xA4.LNG", "*.lng", true},
        {"\xC3\xA4", "*", true},
        {"a.lng.x", "*.lng*", true},
        {"lng", "*.lng", false},
        {"a.ln", "*.lng", false},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"\xC3\xA4", "?", true},  // one character of two bytes
        {"\xC3\xA4x", "?", false},
        {"abcbc", "a*bc", true},
        {"", "*", true},
        {"", "?", false},
        {"\xC3\x84.lng", "\xC3\xA4.lng", false},  // only ASCII letters fold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.pattern);
        EXPECT_EQ(platform::MatchesNamePattern(c.name, c.pattern), c.matches);
    }
}

// Sorts by byte value, so capitals come before small letters; expected lists have to be written in
// that order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FolderListingTest, ListsMatchingFilesOnly) {
    const std::string folder = fixture::TestFolder("platform-listing");
    const std::string sep(1, platform::kPathSeparator);
    for (const char* name : {"b.lng", "A.lng", "c.LNG", "x.lngx", "notes.txt"}) {
        fixture::WriteFile(folder + sep + name, "x");
    }
    // The name fits the pattern, so only its being a folder can keep it out.
    std::filesystem::create_directory(std::filesystem::path(folder + sep + "folder.lng"));
    // The names the helper returns are kept, as the concealed entries are compared with them
    // further down.
    const std::string hidden =
        fixture::WriteConcealedFile(folder, "hidden.lng", fixture::Concealment::Hidden);
    const std::string system =
        fixture::WriteConcealedFile(folder, "system.lng", fixture::Concealment::System);

    const std::vector<std::string> expected = {"A.lng", "b.lng", "c.LNG"};
    EXPECT_EQ(Sorted(platform::ListFolderFiles(folder, "*.lng")), expected);
    // The entries tell the concealed files, which the names from them leave out as well.
    std::string reason;
    const auto entries = platform::ListFolderEntries(folder, reason);
    ASSERT_TRUE(entries);
    std::vector<std::string> concealed;
    for (const platform::FolderEntry& entry : *entries) {
        if (entry.concealed) concealed.push_back(entry.name);
    }
    EXPECT_EQ(Sorted(concealed), Sorted({hidden, system}));
    EXPECT_EQ(Sorted(platform::FileNamesMatching(*entries, "*.lng")), expected);
    // A separator at the end of the folder and capitals in the pattern change nothing.
    EXPECT_EQ(Sorted(platform::ListFolderFiles(folder + sep, "*.LNG")), expected);
    // A missing folder and an empty path give an empty list.
    EXPECT_TRUE(platform::ListFolderFiles(folder + sep + "missing", "*.lng").empty());
    EXPECT_TRUE(platform::ListFolderFiles("", "*.lng").empty());
}

TEST(CompareTextTest, IgnoresLetterCase) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"A.lng", "a.lng", 0},
        {"A.lng", "b.lng", -1},
        {"b.lng", "A.lng", 1},
        {"c.LNG", "b.lng", 1},
        {"English.lng", "english.LNG", 0},
        {"Deutsch.lng", "English.lng", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int order = platform::CompareTextIgnoringCase(c.a, c.b);
        // Only the sign of the result counts: 7 becomes 1 - 0 = 1, and -32 becomes 0 - 1 = -1.
        EXPECT_EQ((order > 0) - (order < 0), c.sign);
    }
}

}  // namespace

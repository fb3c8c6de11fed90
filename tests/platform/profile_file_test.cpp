// The settings file behaves the same on POSIX as the Windows profile functions do under Wine.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/profile.h"
#include "support/exif_builder.h"

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    return folder + platform::kPathSeparator + name;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The non-blank lines of a file, without their endings.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\r') continue;
        if (c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

struct ReadCase {
    const char* name;
    std::string file;  // empty: no file at all
    const char* section;
    const char* key;
    const char* expected;
};

TEST(ProfileFile, ReadsValuesAsTheSystemDoes) {
    const std::string folder = fixture::TestFolder("profile-read");
    const std::string settings = "[Settings]\r\nUseStyleXP=0\r\nLanguage=English.lng\r\n";
    const ReadCase cases[] = {
        {"no file", "", "Settings", "UseStyleXP", "dflt"},
        {"no section", "[Other]\r\nUseStyleXP=0\r\n", "Settings", "UseStyleXP", "dflt"},
        {"no key", settings, "Settings", "Missing", "dflt"},
        {"present", settings, "Settings", "Language", "English.lng"},
        {"case of section and key", settings, "SETTINGS", "usestylexp", "0"},
        {"key of a later section", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "b", "K", "2"},
        {"blanks around key and value", "[S]\r\n  Key  =  some value  \r\n", "S", "Key",
         "some value"},
        {"empty value", "[S]\r\nKey=\r\n", "S", "Key", ""},
        {"quotes taken off", "[S]\r\nKey=\"quoted text\"\r\n", "S", "Key", "quoted text"},
        {"first of two keys", "[S]\r\nKey=one\r\nKey=two\r\n", "S", "Key", "one"},
        {"LF line ends", "[S]\nKey=lf\n", "S", "Key", "lf"},
        {"no line end at the end", "[S]\r\nKey=last", "S", "Key", "last"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Join(folder, std::string(c.name) + ".ini");
        if (!c.file.empty()) fixture::WriteFile(path, c.file);
        EXPECT_EQ(platform::ReadProfileValue(path, c.section, c.key, "dflt", 100), c.expected);
    }
}

TEST(ProfileFile, CutsToOneLessThanTheBuffer) {
    const std::string path = Join(fixture::TestFolder("profile-cut"), "cut.ini");
    fixture::WriteFile(path, "[S]\r\nKey=abcdefghijklmnop\r\n");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", "", 10), "abcdefghi");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", "", 17), "abcdefghijklmnop");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Missing", "0123456789", 5), "0123");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", "", 1), "");
}

TEST(ProfileFile, DefaultLosesTrailingBlanks) {
    const std::string path = Join(fixture::TestFolder("profile-default"), "none.ini");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", " value  ", 100), " value");
}

TEST(ProfileFile, FirstWriteCreatesFileSectionAndKey) {
    const std::string path = Join(fixture::TestFolder("profile-create"), "new.ini");
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", "0"));
    EXPECT_EQ(FileBytes(path), "[Settings]\r\nUseStyleXP=0\r\n");
    EXPECT_EQ(platform::ReadProfileValue(path, "Settings", "UseStyleXP", "1", 100), "0");
}

TEST(ProfileFile, WriteChangesOnlyItsKey) {
    const std::string path = Join(fixture::TestFolder("profile-keep"), "keep.ini");
    fixture::WriteFile(path,
                       "; written by hand\r\n[Other]\r\nUseStyleXP=keep\r\n[settings]\r\n"
                       "USESTYLEXP=1\r\nLanguage=English.lng\r\n[Last]\r\nx=y\r\n");
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", "0"));
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "Added", "new"));
    const std::vector<std::string> expected = {
        "; written by hand", "[Other]",   "UseStyleXP=keep", "[settings]", "USESTYLEXP=0",
        "Language=English.lng", "Added=new", "[Last]",          "x=y"};
    EXPECT_EQ(Lines(FileBytes(path)), expected);
}

TEST(ProfileFile, TextsRoundTripThroughTheCodePage) {
    const std::string path = Join(fixture::TestFolder("profile-text"), "text.ini");
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "Language", "Espa\xC3\xB1ol.lng"));
    EXPECT_EQ(platform::ReadProfileValue(path, "Settings", "Language", "", 100),
              "Espa\xC3\xB1ol.lng");
    EXPECT_EQ(FileBytes(path), platform::EncodeCodePage("[Settings]\r\nLanguage=Espa\xC3\xB1ol.lng\r\n"));
}

TEST(ProfileFile, WriteFailsWhereNoFileCanBeMade) {
    const std::string folder = fixture::TestFolder("profile-fail");
    EXPECT_FALSE(platform::WriteProfileValue(Join(Join(folder, "missing"), "x.ini"), "S", "K", "v"));
}

}  // namespace

// The settings file behaves the same on POSIX as the Windows profile functions do under Wine.
#include <gtest/gtest.h>

#include <filesystem>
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

// Binary mode keeps each CR LF as it is in the file. A file that can't be opened gives an empty
// string, so a comparison with the expected bytes fails.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The non-blank lines of a file, without their endings.
std::vector<std::string> Lines(const std::string& bytes) {
    // Blank lines and the kind of line end are left out, so tests that compare lines don't settle
    // either; those that need them compare FileBytes.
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
    // A last line without a line end counts too.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The name serves as the trace text and as the file's name, so it has to be unique and hold only
// characters that a file name may have.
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
    // "dflt" shows that nothing was found. That differs from a key with an empty value, which
    // gives an empty text and not the default. Of two equal keys the first counts, while a key of
    // the same name in an earlier section is passed over.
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
        // Without this test the "no file" case would read an empty file instead of a missing one.
        if (!c.file.empty()) fixture::WriteFile(path, c.file);
        EXPECT_EQ(platform::ReadProfileValue(path, c.section, c.key, "dflt", 100), c.expected);
    }
}

// The size counts a closing NUL, as in the Windows functions: 10 leaves nine characters, and the
// value of 16 characters needs 17 to come back whole. The default is cut by the same rule, so 5
// gives "0123", and a size of 1 leaves room for no text at all.
TEST(ProfileFile, CutsToOneLessThanTheBuffer) {
    const std::string path = Join(fixture::TestFolder("profile-cut"), "cut.ini");
    fixture::WriteFile(path, "[S]\r\nKey=abcdefghijklmnop\r\n");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", "", 10), "abcdefghi");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", "", 17), "abcdefghijklmnop");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Missing", "0123456789", 5), "0123");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", "", 1), "");
}

// The file is never written, so the default is what comes back. Only the blanks at its end go; the
// one in front stays.
TEST(ProfileFile, DefaultLosesTrailingBlanks) {
    const std::string path = Join(fixture::TestFolder("profile-default"), "none.ini");
    EXPECT_EQ(platform::ReadProfileValue(path, "S", "Key", " value  ", 100), " value");
}

TEST(ProfileFile, FirstWriteCreatesFileSectionAndKey) {
    const std::string path = Join(fixture::TestFolder("profile-create"), "new.ini");
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", "0"));
    // The bytes are compared, so the CR LF line ends and the lack of any blank line are part of
    // what is checked.
    EXPECT_EQ(FileBytes(path), "[Settings]\r\nUseStyleXP=0\r\n");
    // The default differs from the value written, so "0" can only have come from the file.
    EXPECT_EQ(platform::ReadProfileValue(path, "Settings", "UseStyleXP", "1", 100), "0");
}

TEST(ProfileFile, WriteChangesOnlyItsKey) {
    const std::string path = Join(fixture::TestFolder("profile-keep"), "keep.ini");
    fixture::WriteFile(path,
                       "; written by hand\r\n[Other]\r\nUseStyleXP=keep\r\n[settings]\r\n"
                       "USESTYLEXP=1\r\nLanguage=English.lng\r\n[Last]\r\nx=y\r\n");
    // Section and key are found whatever their letter case, and the spelling in the file stays:
    // the line becomes USESTYLEXP=0 under [settings]. The key of the same name under [Other] comes
    // first in the file and must not be touched.
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", "0"));
    // A new key goes to the end of its own section, before [Last], not to the end of the file.
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "Added", "new"));
    const std::vector<std::string> expected = {
        "; written by hand", "[Other]",   "UseStyleXP=keep", "[settings]", "USESTYLEXP=0",
        "Language=English.lng", "Added=new", "[Last]",          "x=y"};
    EXPECT_EQ(Lines(FileBytes(path)), expected);
}

TEST(ProfileFile, RemovingAKeyTakesOnlyItsLine) {
    const std::string path = Join(fixture::TestFolder("profile-remove"), "remove.ini");
    fixture::WriteFile(path, "[Other]\r\nFile2=keep\r\n[recent]\r\nFILE1=a\r\nFile2=b\r\n");
    ASSERT_TRUE(platform::RemoveProfileKey(path, "Recent", "file2"));
    // Removing a key that is not there counts as success, so callers need not look for it first.
    ASSERT_TRUE(platform::RemoveProfileKey(path, "Recent", "File3"));
    const std::vector<std::string> expected = {"[Other]", "File2=keep", "[recent]", "FILE1=a"};
    EXPECT_EQ(Lines(FileBytes(path)), expected);
    EXPECT_EQ(platform::ReadProfileValue(path, "Recent", "File2", "gone", 16), "gone");
}

TEST(ProfileFile, RemovingASectionTakesItsHeaderAndLinesOnly) {
    const std::string path = Join(fixture::TestFolder("profile-remove-section"), "remove.ini");
    // A section reaches up to the next header, so the comment line in it goes along with its keys.
    // The equal key File1 under [Other] stays.
    fixture::WriteFile(path, "[Other]\r\nFile1=keep\r\n[recent]\r\nFILE1=a\r\n\r\n; note\r\n"
                             "[Window]\r\nLeft=1\r\n");
    ASSERT_TRUE(platform::RemoveProfileSection(path, "Recent"));
    ASSERT_TRUE(platform::RemoveProfileSection(path, "Missing"));
    const std::vector<std::string> expected = {"[Other]", "File1=keep", "[Window]", "Left=1"};
    EXPECT_EQ(Lines(FileBytes(path)), expected);
}

TEST(ProfileFile, TextsRoundTripThroughTheCodePage) {
    const std::string path = Join(fixture::TestFolder("profile-text"), "text.ini");
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "Language", "Espa\xC3\xB1ol.lng"));
    EXPECT_EQ(platform::ReadProfileValue(path, "Settings", "Language", "", 100),
              "Espa\xC3\xB1ol.lng");
    // Callers pass and get UTF-8 while the file holds the code page's bytes. The expected bytes
    // come from EncodeCodePage, so the test doesn't tie itself to one code page.
    EXPECT_EQ(FileBytes(path), platform::EncodeCodePage("[Settings]\r\nLanguage=Espa\xC3\xB1ol.lng\r\n"));
}

// A folder named outside the ANSI code page; the file in it stays in that code page.
TEST(ProfileFile, WorksInAFolderOfAnyName) {
    // The name mixes Polish, Greek and Chinese letters, which no single-byte code page holds
    // together.
    const std::string folder = Join(fixture::TestFolder("profile-name"),
                                    "\xC5\x81\xC3\xB3\x64\xC5\xBA \xCE\xB6 \xE5\x86\x99\xE7\x9C\x9F");
    std::filesystem::create_directory(fixture::FsPath(folder));
    const std::string path = Join(folder, "Foto&Co (2).ini");
    ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "Language", "English.lng"));
    EXPECT_EQ(platform::ReadProfileValue(path, "Settings", "Language", "", 100), "English.lng");
    // FileBytes would not do here: on Windows a stream takes a narrow path in the code page, which
    // can't hold this name.
    std::ifstream in(fixture::FsPath(path), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "[Settings]\r\nLanguage=English.lng\r\n");
}

// The file is written whole under another name and then takes the old one's place: nothing
// else is left in the folder.
TEST(ProfileFile, WriteLeavesOnlyTheFile) {
    const std::string folder = fixture::TestFolder("profile-alone");
    const std::string path = Join(folder, "alone.ini");
    // The first write creates the file and the next two replace it, so both ways are covered.
    for (const char* value : {"1", "0", "1"})
        ASSERT_TRUE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", value));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fixture::FsPath(folder)))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"alone.ini"});
}

#ifndef _WIN32
// Windows refuses to write a read-only file, and the program's own writer does the same (Wine
// run by root writes it all the same, so these hold the POSIX side alone).
TEST(ProfileFile, WriteLeavesAReadOnlyFileAlone) {
    namespace fs = std::filesystem;
    const std::string path = Join(fixture::TestFolder("profile-readonly"), "kept.ini");
    const std::string before = "[Settings]\r\nUseStyleXP=1\r\n";
    fixture::WriteFile(path, before);
    // Only the file is closed to writing; its folder is not. POSIX lets a file be replaced by
    // renaming when the folder can be written, so the refusal has to come from a look at the file
    // itself.
    fs::permissions(fixture::FsPath(path), fs::perms::owner_read | fs::perms::group_read |
                                               fs::perms::others_read);
    EXPECT_FALSE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", "0"));
    // The rights are given back before the comparison, and so that a later run can write the file
    // again.
    fs::permissions(fixture::FsPath(path), fs::perms::owner_all);
    EXPECT_EQ(FileBytes(path), before);
}

// A file that is there but cannot be read is not taken for a missing one and written over.
TEST(ProfileFile, WriteLeavesAnUnreadableFileAlone) {
    namespace fs = std::filesystem;
    const std::string path = Join(fixture::TestFolder("profile-unreadable"), "kept.ini");
    const std::string before = "[Settings]\r\nLanguage=English.lng\r\n";
    fixture::WriteFile(path, before);
    fs::permissions(fixture::FsPath(path), fs::perms::owner_write);
    EXPECT_FALSE(platform::WriteProfileValue(path, "Settings", "UseStyleXP", "0"));
    // Reading treats the file like a missing one and gives the default; only writing has to tell
    // the two apart.
    EXPECT_EQ(platform::ReadProfileValue(path, "Settings", "Language", "none", 100), "none");
    // The owner needs the right to read again before FileBytes can see the content.
    fs::permissions(fixture::FsPath(path), fs::perms::owner_all);
    EXPECT_EQ(FileBytes(path), before);
}
#endif

TEST(ProfileFile, WriteFailsWhereNoFileCanBeMade) {
    const std::string folder = fixture::TestFolder("profile-fail");
    // Missing folders are not created on the way: the write reports failure.
    EXPECT_FALSE(platform::WriteProfileValue(Join(Join(folder, "missing"), "x.ini"), "S", "K", "v"));
}

}  // namespace

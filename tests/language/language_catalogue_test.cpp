/*
 * Checks the list of languages built from the Language folder, the display name of each file and
 * the check marks for the language in use. Every test works in a program folder of its own, which
 * the fixture reaches by pointing the global AppDir at it. FillLanguageList fills the global
 * LanguageList from that folder, and CheckedLanguageItems then gives one mark for each entry in
 * the same order. Files must therefore be written before the list is filled, and the list filled
 * before marks are asked for.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app_paths.h"
#include "language/language_catalogue.h"
#include "platform/platform.h"
#include "support/concealed_file.h"
#include "support/exif_builder.h"

namespace {

// Gives each test a program folder with a Language folder.
class LanguageCatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // AppDir has to end with a separator, because the folder name is appended to it directly.
        AppDir = fixture::TestFolder("catalogue-" + name) + platform::kPathSeparator;
        folder_ = AppDir + "Language";
        std::filesystem::create_directory(std::filesystem::path(folder_));
    }

    void TearDown() override {
        // Both globals outlive the test, so a later one would otherwise see this folder and its
        // entries.
        AppDir = savedAppDir_;
        LanguageList.clear();
    }

    std::string InFolder(const std::string& name) const {
        return folder_ + platform::kPathSeparator + name;
    }

    std::string folder_;

private:
    // Initialised when the fixture is constructed, which comes before SetUp changes AppDir.
    std::string savedAppDir_ = AppDir;
};

TEST_F(LanguageCatalogueTest, MenuFollowsFileNamesWithCaseIgnored) {
    // Display names in the opposite order show that they play no part in the order.
    fixture::WriteFile(InFolder("b.lng"), "Language|Language=Mike\r\n");
    // The files are not created in the expected order, so creation order cannot pass for sorting.
    fixture::WriteFile(InFolder("A.lng"), "Language|Language=Zulu\r\n");
    fixture::WriteFile(InFolder("c.LNG"), "Language|Language=Alpha\r\n");
    fixture::WriteFile(InFolder("readme.txt"), "Language|Language=Text\r\n");
    fixture::WriteConcealedFile(folder_, "hidden.lng", fixture::Concealment::Hidden);

    FillLanguageList();
    // Four entries are the built-in one, which comes first with empty names, and three language
    // files; the text file and the hidden file are left out. This must be an ASSERT, since the
    // loop below runs to the list's size and would read past the four expected rows if it were
    // longer.
    ASSERT_EQ(LanguageList.size(), 4u);
    const struct {
        const char* fileName;
        const char* displayName;
    } expected[] = {{"", ""}, {"A.lng", "Zulu"}, {"b.lng", "Mike"}, {"c.LNG", "Alpha"}};
    for (std::size_t i = 0; i < LanguageList.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LanguageList[i].FileName, expected[i].fileName);
        EXPECT_EQ(LanguageList[i].DisplayName, expected[i].displayName);
    }
}

TEST_F(LanguageCatalogueTest, NoFolderGivesBuiltInEntryAlone) {
    // This remove deletes a directory only when it is empty, which it still is here.
    std::filesystem::remove(std::filesystem::path(folder_));
    // Old entries are put in first to show that filling replaces the list rather than adding to
    // it.
    LanguageList.assign(3, LanguageEntry{"old.lng", "Old"});
    FillLanguageList();
    ASSERT_EQ(LanguageList.size(), 1u);
    EXPECT_TRUE(LanguageList[0].FileName.empty());
    EXPECT_TRUE(LanguageList[0].DisplayName.empty());
}

TEST_F(LanguageCatalogueTest, DisplayNames) {
    // Without a name entry, the file name less its last four characters is shown, and "unknown
    // language" when nothing is left. Blanks before the key are ignored, but a tab or a blank
    // before the equals sign makes it another key. The first entry counts even when empty. In
    // near.lng the name line ends at byte 65026, inside the 65536 that are read; in far.lng it
    // starts at offset 65522 and is 21 bytes long, so it is cut off. The split literal in the
    // "ber" row stops the hex escape from taking in the letters b and e.
    const struct {
        const char* fileName;
        std::string bytes;
        const char* displayName;
    } cases[] = {
        {"English.lng", "Main|mnuFile=&File\r\n", "English"},
        {".lng", "Main|mnuFile=&File\r\n", "unknown language"},
        {"x.lng", "", "x"},
        {"named.lng", "Language|Language=Named\r\n", "Named"},
        {"caps.lng", "LANGUAGE|LANGUAGE=Caps\r\n", "Caps"},
        {"blank.lng", "Language|Language =Blank\r\n", "blank"},
        {"indented.lng", "   Language|Language=Indented\r\n", "Indented"},
        {"tab.lng", "\tLanguage|Language=Tab\r\n", "tab"},
        {"comment.lng", "; Language|Language=Comment\r\n", "comment"},
        {"lead.lng", "Language|Language= Lead \r\n", " Lead "},
        {"empty.lng", "Language|Language=\r\nLanguage|Language=Second\r\n", ""},
        {"first.lng", "Language|Language=First\r\nLanguage|Language=Second\r\n", "First"},
        {"lf.lng", "a=1\nLanguage|Language=Hidden by LF\n", "lf"},
        {"near.lng", std::string(65000, ';') + "\r\nLanguage|Language=Near\r\n", "Near"},
        // The probe reads the first 64 KiB only.
        {"far.lng", std::string(65520, ';') + "\r\nLanguage|Language=Far\r\n", "far"},
        {"\xC3\x9C" "ber.lng", "", "\xC3\x9C" "ber"},       // characters are cut, not bytes
        {"\xC3\xA4" ".lg", "", "unknown language"},         // four characters, five bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        fixture::WriteFile(InFolder(c.fileName), c.bytes);
        EXPECT_EQ(GetLanguageName(InFolder(c.fileName)), c.displayName);
    }
}

TEST_F(LanguageCatalogueTest, BareNameIsTakenFromLanguageFolder) {
    fixture::WriteFile(InFolder("English.lng"), "Language|Language=English (UK)\r\n");
    EXPECT_EQ(GetLanguageName("English.lng"), "English (UK)");
    // A file that does not exist gives an empty name, not "Gone" cut from its file name.
    EXPECT_EQ(GetLanguageName("Gone.lng"), "");
}

TEST_F(LanguageCatalogueTest, CheckMarksAfterFilling) {
    for (const char* name : {"A.lng", "b.lng", "c.LNG", "notes.txt"}) {
        // The files can be empty, as the marks depend on file names and not on display names.
        fixture::WriteFile(InFolder(name), "");
    }
    const std::string hidden =
        fixture::WriteConcealedFile(folder_, "hidden.lng", fixture::Concealment::Hidden);
    FillLanguageList();
    ASSERT_EQ(LanguageList.size(), 4u);

#ifdef _WIN32
    const bool builtInForOtherCase = false;
#else
    // On a case-sensitive file system the name in other case names no file.
    const bool builtInForOtherCase = true;
#endif
    // Marks stand in list order: built-in, A.lng, b.lng, c.LNG. A language whose file is gone
    // falls back to the built-in entry, while an existing file that is not listed, such as
    // notes.txt, marks nothing. Entries are compared with case ignored but the file is looked for
    // as the system does it, so B.LNG can mark two entries at once.
    const struct {
        std::string language;
        std::vector<bool> checked;
    } cases[] = {
        {"", {true, false, false, false}},
        {"Intern", {true, false, false, false}},
        {"b.lng", {false, false, true, false}},
        {"B.LNG", {builtInForOtherCase, false, true, false}},
        {"c.LNG", {false, false, false, true}},
        {"gone.lng", {true, false, false, false}},
        {"notes.txt", {false, false, false, false}},
        {hidden, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(CheckedLanguageItems(LanguageList, c.language), c.checked);
    }
}

}  // namespace

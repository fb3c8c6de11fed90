/*
 * Checks where LoadLanguageFile finds a file, how many entries it reports and what it leaves in
 * the global LangTable. The fixture points the global AppDir at a scratch program folder and works
 * from a second scratch folder, so a bare name can be met in either place. Tests write small
 * files, load them and read the entries back with GetLangText, whose second argument comes back
 * when the key is absent.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/app_paths.h"
#include "language/lang_table.h"
#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

// Gives each test a program folder with a Language folder, and a current folder of its own.
class LoadLanguageFileTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string name =
            testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string programFolder = fixture::TestFolder("lang-program-" + name);
        // Ends in a separator, since folder and file names are simply appended to it.
        AppDir = programFolder + platform::kPathSeparator;
        languageFolder_ = AppDir + "Language" + platform::kPathSeparator;
        std::filesystem::create_directory(std::filesystem::path(languageFolder_));
        inCurrentFolder_ =
            std::make_unique<fixture::CurrentFolder>(fixture::TestFolder("lang-current-" + name));
    }

    void TearDown() override {
        inCurrentFolder_.reset();
        AppDir = savedAppDir_;
        LangTable.clear();
    }

    std::string InLanguageFolder(const std::string& name) const { return languageFolder_ + name; }

private:
    // Taken when the fixture object is built, before SetUp overwrites AppDir, so TearDown can put
    // it back.
    std::string savedAppDir_ = AppDir;
    std::string languageFolder_;
    std::unique_ptr<fixture::CurrentFolder> inCurrentFolder_;
};

TEST_F(LoadLanguageFileTest, NameWithoutFileEmptiesTable) {
    std::filesystem::create_directory(std::filesystem::path(InLanguageFolder("Folder.lng")));
    for (const std::string name : {"", "Missing.lng", "Folder.lng"}) {
        SCOPED_TRACE(name);
        // Filled anew in each round: the load before emptied the table, and the checks below would
        // then prove nothing.
        LangTable = {{"main|outold", "old"}};
        EXPECT_EQ(LoadLanguageFile(name), 0);
        EXPECT_TRUE(LangTable.empty());
        EXPECT_EQ(GetLangText("Main|OutOld", "Vorgabe"), "Vorgabe");
    }
}

TEST_F(LoadLanguageFileTest, BareNameIsLookedForInLanguageFolder) {
    fixture::WriteFile(InLanguageFolder("English.lng"), "Main|OutA=language folder\r\n");
    EXPECT_EQ(LoadLanguageFile("English.lng"), 1);
    EXPECT_EQ(GetLangText("Main|OutA", ""), "language folder");
}

TEST_F(LoadLanguageFileTest, ExistingNameIsUsedUnchanged) {
    fixture::WriteFile(InLanguageFolder("English.lng"), "Main|OutA=language folder\r\n");
    fixture::WriteFile("English.lng", "Main|OutA=current folder\r\nMain|OutB=b\r\n");
    // The count already tells the files apart: two entries here, one in the Language folder.
    EXPECT_EQ(LoadLanguageFile("English.lng"), 2);
    EXPECT_EQ(GetLangText("Main|OutA", ""), "current folder");

    EXPECT_EQ(LoadLanguageFile(InLanguageFolder("English.lng")), 1);
    EXPECT_EQ(GetLangText("Main|OutA", ""), "language folder");
}

TEST_F(LoadLanguageFileTest, LoadReplacesEntriesOfPreviousFile) {
    fixture::WriteFile(InLanguageFolder("a.lng"), "Main|OutA=a\r\n");
    fixture::WriteFile(InLanguageFolder("b.lng"), "Main|OutB=b\r\n");
    ASSERT_EQ(LoadLanguageFile("a.lng"), 1);
    EXPECT_EQ(LoadLanguageFile("b.lng"), 1);
    EXPECT_EQ(GetLangText("Main|OutA", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(GetLangText("Main|OutB", "Vorgabe"), "b");
}

}  // namespace

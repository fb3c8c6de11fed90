/*
 * Checks the attribute bits reported for files, folders and missing paths. Each test starts from a
 * folder holding one small file, queries a path, and first makes sure that the optional result has
 * a value before it masks single bits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

const std::string kSep(1, platform::kPathSeparator);

class FileAttributesTest : public ::testing::Test {
protected:
    // Runs before each test, so a test may change the file without disturbing the next one.
    void SetUp() override {
        folder_ = fixture::TestFolder("platform-attributes");
        file_ = folder_ + kSep + "photo.jpg";
        fixture::WriteFile(file_, "bytes");
    }

    std::string folder_;
    std::string file_;
};

TEST_F(FileAttributesTest, FileIsNoFolder) {
    const auto attributes = platform::FileAttributes(file_);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(*attributes & platform::kAttributeDirectory, 0u);
    EXPECT_EQ(*attributes & platform::kAttributeReadOnly, 0u);
}

TEST_F(FileAttributesTest, FolderIsFolder) {
    const auto attributes = platform::FileAttributes(folder_);
    ASSERT_TRUE(attributes);
    EXPECT_NE(*attributes & platform::kAttributeDirectory, 0u);
}

TEST_F(FileAttributesTest, MissingPathGivesNothing) {
    // A missing file, a missing parent folder and an empty path all give an empty optional, not a
    // value with no bits set.
    EXPECT_FALSE(platform::FileAttributes(folder_ + kSep + "missing.jpg"));
    EXPECT_FALSE(platform::FileAttributes(folder_ + kSep + "missing" + kSep + "photo.jpg"));
    EXPECT_FALSE(platform::FileAttributes(""));
}

TEST_F(FileAttributesTest, WriteProtectedFileIsReadOnly) {
    namespace fs = std::filesystem;
    // Without an option, permissions() replaces the whole mode, so the write bits of owner, group
    // and others all go.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto attributes = platform::FileAttributes(file_);
    // Write access returns before the assertions, because a failing ASSERT_TRUE leaves the test at
    // once and would leave a protected file behind in the test folder.
    fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(attributes);
    EXPECT_NE(*attributes & platform::kAttributeReadOnly, 0u);
}

TEST_F(FileAttributesTest, NameOutsideTheAnsiCodePage) {
    const std::string name = folder_ + kSep + "\u65E5\u672C.jpg";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is queried.
    std::ofstream(fixture::FsPath(name)) << "x";
    const auto attributes = platform::FileAttributes(name);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(*attributes & platform::kAttributeDirectory, 0u);
}

#ifndef _WIN32
// Wine shows Unix dot-files as hidden; the POSIX layer does the same.
TEST_F(FileAttributesTest, DotFileIsHidden) {
    const std::string dotFile = folder_ + kSep + ".hidden";
    fixture::WriteFile(dotFile, "");
    const auto attributes = platform::FileAttributes(dotFile);
    ASSERT_TRUE(attributes);
    EXPECT_NE(*attributes & platform::kAttributeHidden, 0u);
    EXPECT_EQ(*platform::FileAttributes(file_) & platform::kAttributeHidden, 0u);
    // The path ends in "." and so begins its last part with a dot, yet it names the folder itself
    // and must not count as hidden.
    EXPECT_EQ(*platform::FileAttributes(folder_ + kSep + ".") & platform::kAttributeHidden, 0u);
}
#endif

}  // namespace

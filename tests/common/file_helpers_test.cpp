/*
 * Checks the file helpers with one real file on disk for FileExists and with plain strings for
 * splitting a path into name and folder.
 */
#include "common/file_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

const std::string kSep(1, platform::kPathSeparator);

TEST(FileExists, OnlyForFiles) {
    const std::string folder = fixture::TestFolder("common-exists");
    const std::string file = folder + kSep + "photo.jpg";
    fixture::WriteFile(file, "bytes");
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {file, true},
        {folder, false},
        {folder + kSep + "missing.jpg", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path), c.exists);
    }
}

// The split falls behind the last separator, which stays with the folder. A path without one gives
// two empty texts, so "a.jpg" does not come back as its own name. On Windows the colon of
// "C:a.jpg" also ends the folder part; elsewhere a backslash is an ordinary character, so
// "C:\\Bilder\\a.jpg" has no separator there.
TEST(FileNameOf, TakesTheTextAfterTheLastSeparatorAndFolderOfTheRest) {
    const struct {
        std::string path;
        std::string name;
        std::string folder;
    } cases[] = {
#ifdef _WIN32
        {"C:\\Bilder\\a.jpg", "a.jpg", "C:\\Bilder\\"},
        {"C:a.jpg", "a.jpg", "C:"},
        {"\\\\server\\share\\IMG 0001.JPG", "IMG 0001.JPG", "\\\\server\\share\\"},
        {"C:\\Bilder\\", "", "C:\\Bilder\\"},
        {"Language\\English.lng", "English.lng", "Language\\"},
#else
        {"/tmp/a.jpg", "a.jpg", "/tmp/"},
        {"/tmp/IMG 0001.JPG", "IMG 0001.JPG", "/tmp/"},
        {"/tmp/", "", "/tmp/"},
        {"Language/English.lng", "English.lng", "Language/"},
        {"C:\\Bilder\\a.jpg", "", ""},
#endif
        {"a.jpg", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNameOf(c.path), c.name);
        EXPECT_EQ(FolderOf(c.path), c.folder);
    }
}

}  // namespace

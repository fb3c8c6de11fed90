#include "cli/folder_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_helpers.h"
#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

namespace fs = std::filesystem;
const std::string kSep(1, platform::kPathSeparator);

bool EndsInJpg(std::string_view name) { return name.ends_with(".jpg"); }

struct TreeFiles {
    std::vector<std::string> files;
    std::vector<UnreadableFolder> unreadable;
    std::vector<std::string> listed;  // the folders told of, in their files' form
};

// The walk's files, unreadable folders and listed folders in the order it gives them. Each
// file opens through its folder, or by its path once too many folders are held; its folder
// has been told of before, with the file among its entries.
void CollectTreeFiles(const std::string& folder, bool (*wanted)(std::string_view name),
                      TreeFiles& found) {
    std::vector<std::vector<platform::FolderEntry>> entries;
    WalkTreeFiles(
        folder, wanted,
        {[&](TreeFile file) {
             const platform::InputFile opened = file.folder
                                                    ? platform::InputFile(*file.folder, file.name)
                                                    : platform::InputFile(file.path);
             EXPECT_TRUE(opened.IsOpen()) << file.path;
             const auto told = std::find(found.listed.begin(), found.listed.end(),
                                         FolderPart(file.path));
             ASSERT_NE(told, found.listed.end()) << file.path;
             const auto& among = entries[static_cast<std::size_t>(told - found.listed.begin())];
             EXPECT_TRUE(std::any_of(among.begin(), among.end(), [&](const auto& entry) {
                 return entry.name == FileNamePart(file.path);
             })) << file.path;
             found.files.push_back(file.path);
         },
         [&found](UnreadableFolder folder) { found.unreadable.push_back(folder); },
         [&](std::string_view folder, const std::vector<platform::FolderEntry>& listed) {
             found.listed.emplace_back(folder);
             entries.push_back(listed);
         }});
}

void MakeFolder(const std::string& path) { fs::create_directories(fs::u8path(path)); }

TEST(FolderTreeTest, GivesWantedFilesDepthFirstInByteOrderOfNames) {
    const std::string root = fixture::TestFolder("folder-tree");
    for (const char* folder : {"B", "a", "a/inner", "empty", "\xC3\xA4"}) {
        std::string path = root + kSep + folder;
        for (char& c : path) c = c == '/' ? platform::kPathSeparator : c;
        MakeFolder(path);
    }
    for (const char* file : {"z.jpg", "B.jpg", "notes.txt", "B/b.jpg", "a/2.jpg", "a/10.jpg",
                             "a/inner/x.jpg", "\xC3\xA4/u.jpg", ".hidden.jpg"}) {
        std::string path = root + kSep + file;
        for (char& c : path) c = c == '/' ? platform::kPathSeparator : c;
        fixture::WriteFile(path, "x");
    }
    TreeFiles found;
    CollectTreeFiles(root, EndsInJpg, found);
    std::vector<std::string> relative;
    for (const std::string& file : found.files) relative.push_back(file.substr(root.size()));
    // Byte order: "." before capitals before small letters before UTF-8 lead bytes; "10" before
    // "2"; a folder's files at the folder's place.
    const std::vector<std::string> expected = {
        kSep + ".hidden.jpg", kSep + "B" + kSep + "b.jpg",     kSep + "B.jpg",
        kSep + "a" + kSep + "10.jpg", kSep + "a" + kSep + "2.jpg",
        kSep + "a" + kSep + "inner" + kSep + "x.jpg",         kSep + "z.jpg",
        kSep + "\xC3\xA4" + kSep + "u.jpg"};
    EXPECT_EQ(relative, expected);
    EXPECT_TRUE(found.unreadable.empty());
    // Told once of each folder with a wanted file, before that file.
    const std::vector<std::string> listed = {
        root + kSep, root + kSep + "B" + kSep, root + kSep + "a" + kSep,
        root + kSep + "a" + kSep + "inner" + kSep, root + kSep + "\xC3\xA4" + kSep};
    EXPECT_EQ(found.listed, listed);

    // A trailing separator on the folder gives the same paths.
    TreeFiles again;
    CollectTreeFiles(root + kSep, EndsInJpg, again);
    EXPECT_EQ(again.files, found.files);
}

TEST(FolderTreeTest, NamesAFolderThatCannotBeRead) {
    const std::string missing = fixture::TestFolder("folder-tree-missing") + kSep + "gone";
    TreeFiles found;
    CollectTreeFiles(missing, EndsInJpg, found);
    EXPECT_TRUE(found.files.empty());
    ASSERT_EQ(found.unreadable.size(), 1u);
    EXPECT_EQ(found.unreadable[0].path, missing);
    EXPECT_FALSE(found.unreadable[0].reason.empty());
}

// More folders than are held open at once, each file kept until the walk ends.
TEST(FolderTreeTest, HoldsABoundedNumberOfFoldersOpen) {
    const std::string root = fixture::TestFolder("folder-tree-many");
    std::vector<std::string> expected;
    for (int i = 0; i < MostOpenFolders() + 20; ++i) {
        const std::string folder = root + kSep + "f" + std::to_string(1000 + i);
        MakeFolder(folder);
        fixture::WriteFile(folder + kSep + "a.jpg", "x");
        expected.push_back(folder + kSep + "a.jpg");
    }
    std::vector<TreeFile> files;
    WalkTreeFiles(root, EndsInJpg, {[&files](TreeFile file) { files.push_back(std::move(file)); },
                                    [](UnreadableFolder) { ADD_FAILURE(); },
                                    {}});
    std::vector<std::string> paths;
    int held = 0;
    for (const TreeFile& file : files) {
        paths.push_back(file.path);
        if (file.folder) {
            ++held;
            EXPECT_TRUE(platform::InputFile(*file.folder, file.name).IsOpen()) << file.path;
        }
    }
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(held, MostOpenFolders() - 1);  // the root is held too
}

// The first of a folder's files opens by its path, the ones that follow it through the folder;
// a folder that does not open leaves its files to their paths.
TEST(FolderTreeTest, NamedFilesOpenThroughTheFolderTheyShareWithTheOneBefore) {
    const std::string root = fixture::TestFolder("folder-tree-named");
    const std::string other = root + kSep + "other";
    MakeFolder(other);
    for (const std::string& file : {root + kSep + "a.jpg", root + kSep + "b.jpg",
                                    root + kSep + "c.jpg", other + kSep + "d.jpg"}) {
        fixture::WriteFile(file, file.substr(file.size() - 5));
    }
    const std::string missing = root + kSep + "missing";
    NamedFiles named;
    std::vector<TreeFile> files;
    for (const std::string& path :
         {root + kSep + "a.jpg", root + kSep + "b.jpg", root + kSep + "c.jpg",
          other + kSep + "d.jpg", missing + kSep + "x.jpg", missing + kSep + "y.jpg"}) {
        files.push_back(named.Next(path));
        EXPECT_EQ(files.back().path, path);
    }
    EXPECT_EQ(files[0].folder, nullptr);
    ASSERT_NE(files[1].folder, nullptr);
    EXPECT_EQ(files[2].folder, files[1].folder);
    EXPECT_EQ(files[3].folder, nullptr);
    EXPECT_EQ(files[4].folder, nullptr);
    EXPECT_EQ(files[5].folder, nullptr);
    for (int i : {1, 2}) {
        platform::InputFile opened(*files[i].folder, files[i].name);
        char bytes[5] = {};
        ASSERT_EQ(opened.ReadAt(0, bytes, sizeof bytes), sizeof bytes);
        EXPECT_EQ(std::string(bytes, sizeof bytes), files[i].name);
    }
}

#ifndef _WIN32
TEST(FolderTreeTest, FollowsLinksToFilesButNotToFolders) {
    const std::string root = fixture::TestFolder("folder-tree-links");
    MakeFolder(root + "/real");
    fixture::WriteFile(root + "/real/a.jpg", "x");
    fs::create_directory_symlink(root + "/real", root + "/loop");
    fs::create_directory_symlink(root, root + "/real/up");
    fs::create_symlink(root + "/real/a.jpg", root + "/link.jpg");
    TreeFiles found;
    CollectTreeFiles(root, EndsInJpg, found);
    EXPECT_EQ(found.files, (std::vector<std::string>{root + "/link.jpg", root + "/real/a.jpg"}));
}
#endif

}  // namespace

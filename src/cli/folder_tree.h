// The files of folder trees, for the recursive report.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folders.h"

struct UnreadableFolder {
    std::string path;
    std::string reason;  // the system's words
};

// A file found in a tree: its path, and its folder while that is held open, so that the file
// opens by its name alone.
struct TreeFile {
    std::string path;
    std::shared_ptr<const platform::OpenedFolder> folder;  // null: the file opens by its path
    std::string name;
};

struct TreeWalk {
    std::function<void(TreeFile)> file;
    std::function<void(UnreadableFolder)> unreadable;
    // Told, when set, before the first file of a folder: the folder's path up to and with its
    // last separator, as in its files' paths, and all its entries.
    std::function<void(std::string_view, const std::vector<platform::FolderEntry>&)> listed;
};

// A walk holds no more than this many folders open at once, counted until the last file
// found in each is done with; the files of further folders open by their paths. 64, or an
// eighth of the files the process may have open when that is less: the reports' own files,
// and the tables of the threads that copy the process's, need the rest.
int MostOpenFolders();

// The folders a walk holds open, and how many it may: the bound is taken once, when the walk
// starts.
struct OpenFolderCount {
    std::atomic<int> open{0};
    const int most = MostOpenFolders();
};

// Files named one by one. Those that follow one another in one folder open by their names in
// it: its path is looked up once for them rather than for each.
class NamedFiles {
public:
    NamedFiles();
    TreeFile Next(const std::string& path);

private:
    std::shared_ptr<OpenFolderCount> open_;
    std::string folderPath_;  // that of the file before, with its separator
    std::shared_ptr<const platform::OpenedFolder> folder_;
    bool folderTried_ = false;
};

// The folder that a reporting thread opens a found file in. A thread with a file table of
// its own does not have the walk's open folders in it: it opens each folder that the walk
// held open once more itself, when it comes to the folder's first file. Nor may it let go of
// the walk's last hold on a folder, which would close the folder in the wrong table.
class ReporterFolders {
public:
    explicit ReporterFolders(bool ownFileTable) : ownFileTable_(ownFileTable) {}
    // Null: the file opens by its path.
    const platform::OpenedFolder* For(const TreeFile& file);

private:
    bool ownFileTable_;
    std::string path_;  // that of the folder opened, with its separator
    std::optional<platform::OpenedFolder> folder_;
};

// Hands `to` every file below `folder` whose name `wanted` accepts as it finds them, depth
// first: each folder's entries in the byte order of their names, a subfolder's files at its
// place among them; and every folder that cannot be read. Links to folders are not followed,
// so the walk cannot run in a circle.
void WalkTreeFiles(const std::string& folder, bool (*wanted)(std::string_view name),
                   const TreeWalk& to);

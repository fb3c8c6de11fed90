// The files of folder trees, for the recursive report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct UnreadableFolder {
    std::string path;
    std::string reason;  // the system's words
};

struct TreeFiles {
    std::vector<std::string> files;
    std::vector<UnreadableFolder> unreadable;
};

// Appends to `found` the path of every file below `folder` whose name `wanted` accepts, depth
// first: each folder's entries in the byte order of their names, a subfolder's files at its
// place among them. Links to folders are not followed, so the walk cannot run in a circle.
void CollectTreeFiles(const std::string& folder, bool (*wanted)(std::string_view name),
                      TreeFiles& found);

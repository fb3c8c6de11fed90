/*
 * Walks a folder tree and gathers the paths of the accepted files, without recursion. Open lists
 * and sorts one folder, and CollectTreeFiles keeps the folders being walked on a stack whose top
 * is the current one. A folder that cannot be listed is noted with its reason and the walk goes
 * on.
 */
#include "cli/folder_tree.h"

#include <algorithm>
#include <optional>

#include "platform/folders.h"
#include "platform/platform.h"

namespace {

// A root such as "/" already ends in the separator and must not get a second one.
std::string Joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == platform::kPathSeparator) return folder + name;
    return folder + platform::kPathSeparator + name;
}

// A folder being walked: its entries in order and the next one to take.
struct OpenFolder {
    std::string path;
    std::vector<platform::FolderEntry> entries;
    std::size_t next = 0;
};

std::optional<OpenFolder> Open(const std::string& path, TreeFiles& found) {
    std::string reason;
    auto entries = platform::ListFolderEntries(path, reason);
    if (!entries) {
        found.unreadable.push_back({path, reason});
        return std::nullopt;
    }
    // std::string compares its characters as unsigned bytes.
    std::sort(entries->begin(), entries->end(),
              [](const platform::FolderEntry& a, const platform::FolderEntry& b) {
                  return a.name < b.name;
              });
    return OpenFolder{path, std::move(*entries)};
}

}  // namespace

void CollectTreeFiles(const std::string& folder, bool (*wanted)(std::string_view name),
                      TreeFiles& found) {
    // An explicit stack: a deep tree costs no call depth.
    std::vector<OpenFolder> open;
    if (auto root = Open(folder, found)) open.push_back(std::move(*root));
    while (!open.empty()) {
        OpenFolder& top = open.back();
        if (top.next == top.entries.size()) {
            open.pop_back();
            continue;
        }
        // Moving `next` on before a subfolder is pushed lets the walk resume behind it: with
        // a.jpg, folder b and c.jpg, the files of b come between the two.
        const platform::FolderEntry& entry = top.entries[top.next++];
        const std::string path = Joined(top.path, entry.name);
        if (entry.kind == platform::EntryKind::File && wanted(entry.name)) {
            found.files.push_back(path);
        } else if (entry.kind == platform::EntryKind::Folder) {
            // The push may move the stack's elements, so `top` and `entry` must not be used after
            // it.
            if (auto inner = Open(path, found)) open.push_back(std::move(*inner));
        }
    }
}

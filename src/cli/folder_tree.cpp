#include "cli/folder_tree.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "common/file_helpers.h"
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
    std::shared_ptr<const platform::OpenedFolder> held;
    std::vector<platform::FolderEntry> entries;
    std::size_t next = 0;
    bool told = false;  // the walk's `listed` has been told of it
};

// The folder held open while fewer than the walk's most are, for as long as the walk or a
// file found in it needs it; null otherwise.
std::shared_ptr<platform::OpenedFolder> HoldOpen(const std::string& path,
                                                 const std::shared_ptr<OpenFolderCount>& count) {
    if (count->open.fetch_add(1) >= count->most) {
        --count->open;
        return nullptr;
    }
    return {new platform::OpenedFolder(path), [count](platform::OpenedFolder* folder) {
                delete folder;
                --count->open;
            }};
}

std::optional<OpenFolder> Open(const std::string& path,
                               const std::shared_ptr<OpenFolderCount>& open, const TreeWalk& to) {
    std::string reason;
    std::shared_ptr<platform::OpenedFolder> held = HoldOpen(path, open);
    auto entries = held ? held->Entries(reason) : platform::ListFolderEntries(path, reason);
    if (!entries) {
        to.unreadable({path, reason});
        return std::nullopt;
    }
    // std::string compares its characters as unsigned bytes.
    std::sort(entries->begin(), entries->end(),
              [](const platform::FolderEntry& a, const platform::FolderEntry& b) {
                  return a.name < b.name;
              });
    return OpenFolder{path, std::move(held), std::move(*entries)};
}

}  // namespace

int MostOpenFolders() {
    constexpr std::size_t kMost = 64;
    const std::optional<std::size_t> limit = platform::OpenFileLimit();
    return static_cast<int>(limit ? std::min(kMost, *limit / 8) : kMost);
}

NamedFiles::NamedFiles() : open_(std::make_shared<OpenFolderCount>()) {}

TreeFile NamedFiles::Next(const std::string& path) {
    const std::string_view folderPath = FolderPart(path);
    const std::string_view name = FileNamePart(path);
    if (name.empty() || folderPath != folderPath_) {
        folderPath_ = folderPath;
        folder_.reset();
        folderTried_ = false;
        return {path, nullptr, {}};
    }
    // A folder that does not open is not tried again for each of its files.
    if (!folderTried_) {
        folderTried_ = true;
        auto held = HoldOpen(folderPath_, open_);
        if (held && held->IsOpen()) folder_ = std::move(held);
    }
    return {path, folder_, folder_ ? std::string(name) : std::string()};
}

const platform::OpenedFolder* ReporterFolders::For(const TreeFile& file) {
    if (!file.folder || !ownFileTable_) return file.folder.get();
    const std::string_view folderPath = FolderPart(file.path);
    if (!folder_ || folderPath != path_) {
        path_ = folderPath;
        folder_.emplace(path_);
    }
    return folder_->IsOpen() ? &*folder_ : nullptr;
}

void WalkTreeFiles(const std::string& folder, bool (*wanted)(std::string_view name),
                   const TreeWalk& to) {
    // Shared with the files handed on, which may outlive the walk.
    const auto open = std::make_shared<OpenFolderCount>();
    // An explicit stack: a deep tree costs no call depth.
    std::vector<OpenFolder> stack;
    if (auto root = Open(folder, open, to)) stack.push_back(std::move(*root));
    while (!stack.empty()) {
        OpenFolder& top = stack.back();
        if (top.next == top.entries.size()) {
            stack.pop_back();
            continue;
        }
        const platform::FolderEntry& entry = top.entries[top.next++];
        std::string path = Joined(top.path, entry.name);
        if (entry.kind == platform::EntryKind::File && wanted(entry.name)) {
            if (!top.told && to.listed) to.listed(FolderPart(path), top.entries);
            top.told = true;
            to.file({std::move(path), top.held, entry.name});
        } else if (entry.kind == platform::EntryKind::Folder) {
            if (auto inner = Open(path, open, to)) stack.push_back(std::move(*inner));
        }
    }
}

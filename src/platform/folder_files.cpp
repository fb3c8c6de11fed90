#include "platform/folders.h"

namespace platform {

std::vector<std::string> FileNamesMatching(const std::vector<FolderEntry>& entries,
                                           std::string_view pattern) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) {
        // The pattern is matched here, on the long name: Windows also matches a pattern
        // against the short 8.3 name, so "*.lng" would bring "x.lngx" along.
        if (entry.kind == EntryKind::File && !entry.concealed &&
            MatchesNamePattern(entry.name, pattern)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

std::vector<std::string> ListFolderFiles(const std::string& folder, std::string_view pattern) {
    std::string reason;
    // Only the names that match make entries: a folder of photos lists thousands for a few.
    const std::optional<std::vector<FolderEntry>> entries =
        ListFolderEntries(folder, reason, pattern);
    if (!entries) return {};
    return FileNamesMatching(*entries, pattern);
}

}  // namespace platform

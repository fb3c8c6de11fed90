#include <windows.h>

#include <utility>

#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

constexpr DWORD kConcealed = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// The search for every name in the folder.
std::wstring EverythingIn(const std::string& folder) {
    const bool endsInSeparator = folder.ends_with('\\') || folder.ends_with('/');
    return Utf8ToWide(folder + (endsInSeparator ? "*" : "\\*"));
}

}  // namespace

std::optional<std::vector<FolderEntry>> ListFolderEntries(const std::string& folder,
                                                          std::string& reason,
                                                          std::string_view pattern) {
    std::vector<FolderEntry> entries;
    if (folder.empty()) {
        reason = SystemErrorText(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(EverythingIn(folder).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // The root of an empty drive has not even "." and "..".
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return entries;
        reason = SystemErrorText(GetLastError());
        return std::nullopt;
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        std::string utf8Name = WideToUtf8(name);
        if (!MatchesNamePattern(utf8Name, pattern)) continue;
        const DWORD attributes = found.dwFileAttributes;
        // A junction or a link to a folder is a reparse point: not a folder of the tree.
        EntryKind kind = EntryKind::File;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            kind = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? EntryKind::Other
                                                                    : EntryKind::Folder;
        }
        entries.push_back({std::move(utf8Name), kind, (attributes & kConcealed) != 0});
    } while (FindNextFileW(search, &found));
    const DWORD ended = GetLastError();
    FindClose(search);
    if (ended != ERROR_NO_MORE_FILES) {
        reason = SystemErrorText(ended);
        return std::nullopt;
    }
    return entries;
}

OpenedFolder::OpenedFolder(const std::string& path) : path_(path) {}

OpenedFolder::~OpenedFolder() = default;

// Only the path is held: the folder counts as open while the path names one.
bool OpenedFolder::IsOpen() const {
    const std::optional<std::uint32_t> attributes = FileAttributes(path_);
    return attributes && (*attributes & kAttributeDirectory) != 0;
}

std::optional<std::vector<FolderEntry>> OpenedFolder::Entries(std::string& reason) {
    return ListFolderEntries(path_, reason);
}

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
    const std::wstring wideA = Utf8ToWide(a);
    const std::wstring wideB = Utf8ToWide(b);
    const int result = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wideA.c_str(),
                                      static_cast<int>(wideA.size()), wideB.c_str(),
                                      static_cast<int>(wideB.size()));
    // CompareStringW gives CSTR_LESS_THAN (1), CSTR_EQUAL (2), CSTR_GREATER_THAN (3), or 0
    // when it fails; then the texts are ordered by their characters' values.
    if (result == 0) return wideA.compare(wideB);
    return result - CSTR_EQUAL;
}

}  // namespace platform

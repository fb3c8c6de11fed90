#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <memory>

#include "platform/folders.h"
#include "platform/posix/charset.h"

namespace platform {

namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};

// wchar_t holds a whole code point on POSIX systems.
std::wstring FoldedWide(std::string_view text) {
    std::wstring wide;
    for (const char32_t c : Utf8ToCodePoints(text)) {
        wide += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return wide;
}

// A link counts as what it leads to, but a link to a folder is not a folder of the tree. The
// kind the listing gives is taken as it is; only links and unknown kinds cost a status read.
EntryKind KindOf(int folder, const dirent& entry) {
    switch (entry.d_type) {
    case DT_DIR: return EntryKind::Folder;
    case DT_REG: return EntryKind::File;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return EntryKind::Other;
    }
    const char* name = entry.d_name;
    struct stat status;
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(status.st_mode) && fstatat(folder, name, &status, 0) != 0) return EntryKind::Other;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

// Every entry of the open folder but "." and ".." whose name matches the pattern.
std::optional<std::vector<FolderEntry>> ReadEntries(DIR* listing, std::string& reason,
                                                    std::string_view pattern) {
    std::vector<FolderEntry> entries;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !MatchesNamePattern(name, pattern)) continue;
        // Wine shows a Unix dot-file as hidden; POSIX has no system files.
        const bool concealed = name.starts_with('.');
        entries.push_back({std::string(name), KindOf(dirfd(listing), *entry), concealed});
    }
    if (errno != 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return entries;
}

}  // namespace

std::optional<std::vector<FolderEntry>> ListFolderEntries(const std::string& folder,
                                                          std::string& reason,
                                                          std::string_view pattern) {
    const std::unique_ptr<DIR, FolderCloser> listing(opendir(folder.c_str()));
    if (!listing) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return ReadEntries(listing.get(), reason, pattern);
}

OpenedFolder::OpenedFolder(const std::string& path) : listing_(opendir(path.c_str())) {
    if (listing_ == nullptr) error_ = errno;
}

OpenedFolder::~OpenedFolder() {
    if (listing_ != nullptr) closedir(static_cast<DIR*>(listing_));
}

std::optional<std::vector<FolderEntry>> OpenedFolder::Entries(std::string& reason) {
    if (listing_ == nullptr) {
        reason = std::strerror(error_);
        return std::nullopt;
    }
    return ReadEntries(static_cast<DIR*>(listing_), reason, "*");
}

bool OpenedFolder::IsOpen() const { return listing_ != nullptr; }

int OpenedFolder::Descriptor() const {
    return listing_ != nullptr ? dirfd(static_cast<DIR*>(listing_)) : -1;
}


int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
    // wcscoll follows LC_COLLATE once the program has called setlocale; in the C locale it
    // compares the folded characters by value, which is the order of their UTF-8 bytes.
    return std::wcscoll(FoldedWide(a).c_str(), FoldedWide(b).c_str());
}

}  // namespace platform

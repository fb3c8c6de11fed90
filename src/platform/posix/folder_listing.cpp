#include <dirent.h>
#include <sys/stat.h>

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

bool IsRegularFile(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// wchar_t holds a whole code point on POSIX systems.
std::wstring FoldedWide(std::string_view text) {
    std::wstring wide;
    for (const char32_t c : Utf8ToCodePoints(text)) {
        wide += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return wide;
}

}  // namespace

std::vector<std::string> ListFolderFiles(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, FolderCloser> listing(opendir(folder.c_str()));
    if (!listing) return names;
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // Wine shows a Unix dot-file as hidden; POSIX has no system files.
        if (name.starts_with('.') || !MatchesNamePattern(name, pattern)) continue;
        if (IsRegularFile(prefix + entry->d_name)) names.emplace_back(name);
    }
    return names;
}

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
    // wcscoll follows LC_COLLATE once the program has called setlocale; in the C locale it
    // compares the folded characters by value, which is the order of their UTF-8 bytes.
    return std::wcscoll(FoldedWide(a).c_str(), FoldedWide(b).c_str());
}

}  // namespace platform

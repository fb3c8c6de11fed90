#include <windows.h>

#include "platform/folders.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

std::vector<std::string> ListFolderFiles(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    if (folder.empty()) return names;
    const bool endsInSeparator = folder.ends_with('\\') || folder.ends_with('/');
    const std::string everything = folder + (endsInSeparator ? "*" : "\\*");
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Utf8ToWide(everything).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if ((found.dwFileAttributes & kLeftOut) != 0) continue;
        // The pattern is matched here, on the long name: the system also matches a pattern
        // against the short 8.3 name, so "*.lng" would bring "x.lngx" along.
        const std::string name = WideToUtf8(found.cFileName);
        if (MatchesNamePattern(name, pattern)) names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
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

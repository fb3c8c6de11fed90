/*
 * Makes each path absolute through the system, keeping the order and count of the list; a path
 * that cannot be resolved stays as given.
 */
#include <windows.h>

#include <string>

#include "platform/paths.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

std::string AbsolutePath(const std::string& path) {
    const std::wstring wide = Utf8ToWide(path);
    DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    size = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    // The sizing call counts the terminating null, a successful second call does not, so success
    // is always below full.size().
    if (size == 0 || size >= full.size()) return path;
    full.resize(size);
    return WideToUtf8(full);
}

}  // namespace

std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths) {
    std::vector<std::string> absolute;
    absolute.reserve(paths.size());
    for (const std::string& path : paths) absolute.push_back(AbsolutePath(path));
    return absolute;
}

}  // namespace platform

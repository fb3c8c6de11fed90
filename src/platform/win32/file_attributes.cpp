/*
 * Looks up the Win32 attribute bits of a path, giving nothing when it is empty or the lookup
 * fails.
 */
#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace platform {

std::optional<std::uint32_t> FileAttributes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

}  // namespace platform

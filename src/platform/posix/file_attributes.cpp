/*
 * Builds a set of attribute bits for a path from its Unix status, its write access and its name.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr std::uint32_t kAttributeArchive = 0x20;

// Wine shows a Unix dot-file as hidden; "." and ".." are not.
bool IsDotName(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    // Trailing slashes are gone by now, so "/a/.b/" is judged by ".b".
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.size() > 1 && name.front() == '.' && name != "..";
}

}  // namespace

std::optional<std::uint32_t> FileAttributes(const std::string& path) {
    struct stat status;
    // stat follows links, so a link has its target's type and mode, while hidden depends on the
    // link's own name.
    if (path.empty() || stat(path.c_str(), &status) != 0) return std::nullopt;
    std::uint32_t attributes = S_ISDIR(status.st_mode) ? kAttributeDirectory : kAttributeArchive;
    const bool noWriteBit = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    // The mode bits are tested separately because access can succeed for root on a file without
    // any write bit.
    if (noWriteBit || access(path.c_str(), W_OK) != 0) attributes |= kAttributeReadOnly;
    if (IsDotName(path)) attributes |= kAttributeHidden;
    return attributes;
}

}  // namespace platform

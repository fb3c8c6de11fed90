/*
 * Splits paths at their last separator and tells files from folders. Both parts rest on the same
 * search, so FolderPart followed by FileNamePart gives back any path that holds a separator.
 */
#include "common/file_helpers.h"

#include "platform/platform.h"

namespace {

std::size_t LastSeparator(std::string_view path) {
#ifdef _WIN32
    // "C:a.jpg" splits into "C:" and "a.jpg"; a forward slash does not count here.
    return path.find_last_of("\\:");
#else
    return path.rfind('/');
#endif
}

}  // namespace

bool FileExists(const std::string& path) {
    const auto attributes = platform::FileAttributes(path);
    return attributes &&
           (*attributes & (platform::kAttributeDirectory | platform::kAttributeVolumeLabel)) == 0;
}

std::string FileNameOf(const std::string& path) { return std::string(FileNamePart(path)); }

std::string FolderOf(const std::string& path) { return std::string(FolderPart(path)); }

std::string_view FileNamePart(std::string_view path) {
    const std::size_t separator = LastSeparator(path);
    // Without this check npos + 1 would wrap to 0 and give the whole path as the name.
    if (separator == std::string_view::npos) return {};
    return path.substr(separator + 1);
}

std::string_view FolderPart(std::string_view path) {
    const std::size_t separator = LastSeparator(path);
    if (separator == std::string_view::npos) return {};
    return path.substr(0, separator + 1);
}

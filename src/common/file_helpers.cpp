#include "common/file_helpers.h"

#include "platform/platform.h"

bool FileExists(const std::string& path) {
    const auto attributes = platform::FileAttributes(path);
    return attributes &&
           (*attributes & (platform::kAttributeDirectory | platform::kAttributeVolumeLabel)) == 0;
}

std::string FileNameOf(const std::string& path) {
#ifdef _WIN32
    const std::size_t separator = path.find_last_of("\\:");
#else
    const std::size_t separator = path.rfind('/');
#endif
    if (separator == std::string::npos) return {};
    return path.substr(separator + 1);
}

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace platform {

namespace {

std::optional<std::string> CurrentFolder() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() >= (1u << 20)) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = buffer.data();
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths) {
    std::vector<std::string> absolute;
    absolute.reserve(paths.size());
    std::optional<std::optional<std::string>> folder;  // asked for once, when first needed
    for (const std::string& path : paths) {
        if (!path.empty() && path.front() == '/') {
            absolute.push_back(path);
            continue;
        }
        if (!folder) folder = CurrentFolder();
        if (!*folder) {
            absolute.push_back(path);
            continue;
        }
        std::string_view rest = path;
        while (rest.substr(0, 2) == "./") rest.remove_prefix(2);
        absolute.push_back(**folder + std::string(rest));
    }
    return absolute;
}

}  // namespace platform

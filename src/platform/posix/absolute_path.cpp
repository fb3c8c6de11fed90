#include <unistd.h>

#include <string>
#include <vector>

#include "platform/paths.h"

namespace platform {

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() >= (1u << 20)) return path;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = buffer.data();
    std::string_view rest = path;
    while (rest.substr(0, 2) == "./") rest.remove_prefix(2);
    if (folder.back() != '/') folder += '/';
    return folder + std::string(rest);
}

}  // namespace platform

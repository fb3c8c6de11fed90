/*
 * Finds the running program's path through the /proc/self/exe link, and gives an empty string when
 * the link cannot be read.
 */
#include <unistd.h>

#include <string>

#include "platform/platform.h"

namespace platform {

std::string ExecutablePath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of it and is doubled.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace platform

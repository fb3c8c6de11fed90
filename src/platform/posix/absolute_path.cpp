/*
 * Puts the current folder in front of relative paths by joining text, without checking that the
 * files exist. The folder is looked up once for the whole batch, and not at all when every path is
 * absolute already.
 */
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace platform {

namespace {

std::optional<std::string> CurrentFolder() {
    std::vector<char> buffer(4096);
    // Any failure doubles the buffer, whatever errno says, from 4096 bytes up to 1 MiB; a failure
    // at that size gives nothing.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() >= (1u << 20)) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = buffer.data();
    // The root folder "/" ends in its slash already.
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths) {
    const auto isAbsolute = [](const std::string& path) { return path.starts_with('/'); };
    if (std::all_of(paths.begin(), paths.end(), isAbsolute)) return paths;
    const std::optional<std::string> folder = CurrentFolder();
    std::vector<std::string> absolute;
    absolute.reserve(paths.size());
    for (const std::string& path : paths) {
        if (isAbsolute(path) || !folder) {
            absolute.push_back(path);
            continue;
        }
        // With the folder "/home/", "././a.jpg" becomes "/home/a.jpg", while "../a.jpg" keeps its
        // dots as "/home/../a.jpg".
        std::string_view rest = path;
        while (rest.starts_with("./")) rest.remove_prefix(2);
        // Made in room of its own size: a batch names hundreds.
        std::string& joined = absolute.emplace_back();
        joined.reserve(folder->size() + rest.size());
        joined.append(*folder).append(rest);
    }
    return absolute;
}

}  // namespace platform

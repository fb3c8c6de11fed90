// Making a path absolute for the command-line tool.
#pragma once

#include <string>

namespace platform {

// `path` made absolute against the current folder, without resolving links; an absolute
// path is kept as it is. On failure the path is returned unchanged.
std::string AbsolutePath(const std::string& path);

}  // namespace platform

// Making a path absolute for the command-line tool.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Each path made absolute against the current folder, without resolving links; an absolute
// path is kept as it is. A path that cannot be made absolute is returned unchanged.
std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths);

}  // namespace platform

// Writing a file whole, so that no reader ever sees part of it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to a file of another name in the same folder first, which then takes the
// name `path` (replacing a file of that name when `replaceExisting` is set). 0 when the file
// is there whole; otherwise the system's error code (GetLastError), and nothing of the new
// file is left.
unsigned long WriteFileWhole(const std::string& path, std::string_view bytes,
                             bool replaceExisting);

}  // namespace platform

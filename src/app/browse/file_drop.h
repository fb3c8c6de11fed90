// Files dropped from the shell on the main window.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

// The full paths of a drop, in the order the shell gives them.
std::vector<std::string> DroppedFiles(HDROP drop);

// The file a drop opens: a single file whatever its name; of several, the first when its name
// ends in a supported extension (any letter case); otherwise none.
std::optional<std::string> FileToOpen(const std::vector<std::string>& files);

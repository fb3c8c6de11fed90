// The photo the program is started with: "Open with", "Send To", a drop on the program's icon
// and a double-click on an associated file all hand it over as an argument.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The full path of the first argument that names a file (a relative one is taken against the
// current folder). When none does, that of the first argument that is no option ("/dde"), so
// that the window can tell the user what it did not find; nothing when there is none.
std::optional<std::string> FileToOpenAtStart(const std::vector<std::wstring>& arguments);

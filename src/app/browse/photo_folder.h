// Stepping through the photos of a folder in the order the shell shows them by name.
#pragma once

#include <optional>
#include <string>

enum class PhotoStep { Previous, Next };

// The full path of the photo before or after `shown` in its folder: among the folder's files
// whose extension is a supported one, in natural order of their names (letter case ignored,
// "b9" before "b10"). The folder is listed afresh at each call; `shown` itself need not be
// there any more. Nothing at the first or the last photo.
std::optional<std::string> NeighbourPhoto(const std::string& shown, PhotoStep step);

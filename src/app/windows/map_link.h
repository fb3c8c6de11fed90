// The web map that shows where a photo was taken.
#pragma once

#include <optional>
#include <string>

#include "metadata/picture_info.h"

// The map's address of the record's position, in signed decimal degrees with "." and six
// decimals (south and west negative), whatever the user's locale; nothing unless the record
// has a latitude and a longitude.
std::optional<std::string> MapAddress(const PictureInfo& info);

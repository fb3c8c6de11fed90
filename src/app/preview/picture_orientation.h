// The orientation code of the first directory (0x0112) applied to a picture's pixels.
#pragma once

#include <cstdint>
#include <optional>

#include "app/preview/picture_pixels.h"

// True for the codes that turn the picture on its side (5 to 8): its width becomes its height.
bool TurnsSideways(std::optional<std::int32_t> orientation);

// The picture turned and mirrored as the code says it is to be seen; codes other than 2 to 8
// leave it as it is.
PicturePixels Oriented(PicturePixels picture, std::optional<std::int32_t> orientation);

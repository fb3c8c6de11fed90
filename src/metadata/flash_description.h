// The text of an EXIF flash code.
#pragma once

#include <string>

// Codes 0, 1, 5 and 7 by their names of old, codes of 128 and more as unknown, and every
// other code from its bits.
std::string FlashDescription(int code);

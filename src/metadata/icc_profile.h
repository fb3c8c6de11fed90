// The description that an ICC colour profile gives of itself ("sRGB IEC61966-2.1",
// "Display P3"), as photographers know their colour spaces by it.
#pragma once

#include <string>
#include <string_view>

// The text of the profile's "desc" tag: the ASCII text of a version 2 description (its
// Unicode text when the ASCII one is empty), or of a version 4 multi-language text the first
// English record, else the first record. Empty when the profile has no such tag, or its tag
// table or the tag does not fit into the profile.
std::string IccProfileDescription(std::string_view profile);

// The time zone of a date: the Exif offsets from universal time (OffsetTime and the like).
#pragma once

#include <string>
#include <string_view>

// "+02:00" or "-05:30" as stored (cut at its NUL, blanks around it allowed); empty for any
// other text, such as the blanks of a camera that knows no time zone, or an hour above 23.
std::string TimeOffsetText(std::string_view value);

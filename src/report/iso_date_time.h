// EXIF dates in the form of ISO 8601.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "2004:09:19 12:25:20" (blanks around it allowed) as "2004-09-19T12:25:20", with "." and
// the sub-second digits appended when `subSecond` is made of digits. Nothing for any text
// that is not a real date and time in that form: the blanks or zeros that cameras write when
// their clock is not set, an hour of 24, a 30 February.
std::optional<std::string> IsoDateTime(std::string_view stored, std::string_view subSecond);

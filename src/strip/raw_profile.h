// Profiles that some converters keep in PNG text chunks named "Raw profile type NAME": a line
// with the name, one with the length, then the bytes as hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kRawProfileKeyword = "Raw profile type ";

// The profile's bytes, and the text with other bytes of the same length put in their place
// (every other character of the text stays). Nothing when the text is no such profile.
std::optional<std::string> RawProfileBytes(std::string_view text);
std::string WithRawProfileBytes(std::string_view text, std::string_view bytes);

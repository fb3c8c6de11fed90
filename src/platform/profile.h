// The settings file: a profile file of [section] headers and key=value lines, stored in the
// ANSI code page. Texts and paths given here are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The value of `key` in `section` as the system's 8-bit profile read gives it into a buffer of
// `bufferSize` characters: `defaultValue` (without trailing blanks) when the file, section or
// key is missing, and at most bufferSize - 1 characters. Sections and keys are compared without
// regard to case.
std::string ReadProfileValue(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

// Stores `value` for `key` in `section`, creating the file, the section and the key as needed
// and keeping every other line; false when the file cannot be written.
bool WriteProfileValue(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// Takes the line of `key` out of `section`, keeping every other line; false when the file
// cannot be written.
bool RemoveProfileKey(const std::string& path, std::string_view section, std::string_view key);

// Takes out the section's header and every line up to the next header; false when the file
// cannot be written.
bool RemoveProfileSection(const std::string& path, std::string_view section);

}  // namespace platform

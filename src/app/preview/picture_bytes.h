// The bytes of a file that are handed to a picture decoder: never more than the file holds,
// never more than 16 MiB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int64_t kMostPictureBytes = 16 * 1024 * 1024;

// The `length` bytes at `position` of the file as it is now; nothing when they do not lie
// wholly inside it, when there are none or more than kMostPictureBytes, or when the file
// cannot be read.
std::optional<std::string> ReadPictureBytes(const std::string& path, std::int64_t position,
                                            std::int64_t length);

// The whole file, under the same conditions.
std::optional<std::string> ReadPictureFile(const std::string& path);

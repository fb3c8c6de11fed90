// Inflating the zlib streams of container chunks (PNG's iCCP), never past a size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes that the zlib stream `compressed` holds; nothing when it is broken, ends before
// its end mark, or would give more than `maxLength` bytes.
std::optional<std::string> InflateZlib(std::string_view compressed, std::size_t maxLength);

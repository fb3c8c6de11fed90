// Unsigned numbers of container framing, read from bytes that are known to be there.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/byte_order.h"

inline std::uint64_t BigEndianNumber(std::string_view bytes) {
    // Most framing fields are four wide.
    if (bytes.size() == 4) return LoadedNumber<std::uint32_t>(bytes, true);
    std::uint64_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

inline std::uint64_t LittleEndianNumber(std::string_view bytes) {
    if (bytes.size() == 4) return LoadedNumber<std::uint32_t>(bytes, false);
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | static_cast<unsigned char>(*byte);
    }
    return number;
}

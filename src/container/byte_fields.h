// Unsigned numbers of container framing, read from bytes that are known to be there.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace byte_fields {

// The four bytes as one number in the machine's order: most framing fields are four wide.
inline std::uint32_t FourBytes(std::string_view bytes) {
    std::uint32_t number;
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
}

}  // namespace byte_fields

inline std::uint64_t BigEndianNumber(std::string_view bytes) {
    if (bytes.size() == 4) {
        const std::uint32_t number = byte_fields::FourBytes(bytes);
        return std::endian::native == std::endian::big ? number : __builtin_bswap32(number);
    }
    std::uint64_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

inline std::uint64_t LittleEndianNumber(std::string_view bytes) {
    if (bytes.size() == 4) {
        const std::uint32_t number = byte_fields::FourBytes(bytes);
        return std::endian::native == std::endian::little ? number : __builtin_bswap32(number);
    }
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | static_cast<unsigned char>(*byte);
    }
    return number;
}

// A number of 2, 4 or 8 bytes loaded whole, in the byte order its file gives it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace byte_order {

inline std::uint16_t Swapped(std::uint16_t number) { return __builtin_bswap16(number); }
inline std::uint32_t Swapped(std::uint32_t number) { return __builtin_bswap32(number); }
inline std::uint64_t Swapped(std::uint64_t number) { return __builtin_bswap64(number); }

}  // namespace byte_order

// The first sizeof(Number) bytes of `bytes`, which holds at least that many, as one number.
template <typename Number>
Number LoadedNumber(std::string_view bytes, bool bigEndian) {
    Number number;
    std::memcpy(&number, bytes.data(), sizeof number);
    if (bigEndian != (std::endian::native == std::endian::big)) {
        number = byte_order::Swapped(number);
    }
    return number;
}

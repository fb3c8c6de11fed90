// Decoders for TIFF structure fields and EXIF values. Multi-byte numbers are little-endian.
// A decoder that cannot give its result throws ReadFailure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/byte_source.h"

// Size of one element of a TIFF field type: 0 for an unknown type. Inline: the walk asks for
// it several times an entry.
constexpr int TypeSize(int type) {
    // Indexed by type number, those of TIFF 6.0.
    constexpr int kTypeSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    if (type < 0 || type >= static_cast<int>(std::size(kTypeSizes))) return 0;
    return kTypeSizes[type];
}

// b1 * 256 + b0 for exactly two bytes; 0 for any other length.
std::int32_t ReadUInt16LE(std::string_view bytes);
// The first four bytes as a signed number; fewer than four fail.
std::int32_t ReadInt32LE(std::string_view bytes);

double UnsignedValue(std::string_view bytes, std::size_t offset, std::size_t count);
double SignedValue(std::string_view bytes, std::size_t offset, std::size_t count);
// The number of a value of one BYTE, SHORT or LONG: 1, 2 or 4 bytes; nothing otherwise.
std::optional<std::uint32_t> SingleUnsignedValue(std::string_view bytes);

struct RationalResult {
    std::optional<double> number;  // nothing when the denominator is 0
    std::string text;
};

enum class RationalMode { Quotient = 0, Larger = 1 };

RationalResult RationalText(std::string_view bytes, RationalMode mode);
RationalResult SignedRationalText(std::string_view bytes);
// Their numbers in the quotient mode alone, for the many values whose text is not shown.
std::optional<double> RationalQuotient(std::string_view bytes);
std::optional<double> SignedRationalQuotient(std::string_view bytes);

// Two upper-case hexadecimal digits per byte.
std::string HexOfBytes(std::string_view bytes);
std::string ReverseBytes(std::string_view bytes);

/*
 * Turns raw bytes into numbers and display texts. The rational and single-number decoders build on
 * UnsignedValue, whose double holds any four-byte number exactly, and SignedValue folds that
 * result into the signed range. The rational decoders demand eight bytes first; after that a zero
 * denominator means no number, not a failure.
 */
#include "metadata/value_decoding.h"

#include <algorithm>
#include <cmath>

#include "common/text_helpers.h"

namespace {

unsigned ByteAt(std::string_view bytes, std::size_t index) {
    // Plain char may be signed: without the cast a byte of 0xFF could become -1 and spoil the sums
    // and shifts.
    return static_cast<unsigned char>(bytes[index]);
}

std::string FractionText(double numerator, double denominator) {
    return DecimalText(static_cast<long long>(numerator)) + "/" +
           DecimalText(static_cast<long long>(denominator));
}

void RequireRational(std::string_view bytes) {
    if (bytes.size() < 8) throw ReadFailure{};
}

}  // namespace

std::int32_t ReadUInt16LE(std::string_view bytes) {
    if (bytes.size() != 2) return 0;
    return static_cast<std::int32_t>(ByteAt(bytes, 1) * 256 + ByteAt(bytes, 0));
}

std::int32_t ReadInt32LE(std::string_view bytes) {
    if (bytes.size() < 4) throw ReadFailure{};
    const std::uint32_t u = ByteAt(bytes, 0) | ByteAt(bytes, 1) << 8 | ByteAt(bytes, 2) << 16 |
                            static_cast<std::uint32_t>(ByteAt(bytes, 3)) << 24;
    return static_cast<std::int32_t>(u);
}

double UnsignedValue(std::string_view bytes, std::size_t offset, std::size_t count) {
    // Answers before the range check, so an empty count gives 0 even with an offset past the end.
    if (count == 0) return 0;
    // The offset is compared first so that the subtraction cannot wrap; adding offset and count
    // instead could overflow.
    if (offset > bytes.size() || count > bytes.size() - offset) throw ReadFailure{};
    // Up to six bytes make a whole number that a double holds exactly: put together as one.
    constexpr std::size_t kMostExactBytes = 6;
    if (count <= kMostExactBytes) {
        std::uint64_t number = 0;
        // Runs from the last byte, the most significant, down: 0x34 0x12 gives 0x12, then 0x1234.
        for (std::size_t i = count; i-- > 0;) number = number << 8 | ByteAt(bytes, offset + i);
        return static_cast<double>(number);
    }
    // Longer numbers are summed in doubles, so those beyond 53 bits may be rounded.
    double sum = 0;
    double weight = 1;
    for (std::size_t i = 0; i < count; ++i) {
        sum += ByteAt(bytes, offset + i) * weight;
        weight *= 256;
    }
    return sum;
}

double SignedValue(std::string_view bytes, std::size_t offset, std::size_t count) {
    const double u = UnsignedValue(bytes, offset, count);
    const double range = std::ldexp(1.0, static_cast<int>(8 * count));
    // Two's complement: two bytes of 0xFF read as 65535, at least 32768, so 65536 is taken off and
    // -1 remains.
    return u >= range / 2 ? u - range : u;
}

std::optional<std::uint32_t> SingleUnsignedValue(std::string_view bytes) {
    if (bytes.size() != 1 && bytes.size() != 2 && bytes.size() != 4) return std::nullopt;
    return static_cast<std::uint32_t>(UnsignedValue(bytes, 0, bytes.size()));
}

RationalResult RationalText(std::string_view bytes, RationalMode mode) {
    RequireRational(bytes);
    const double n = UnsignedValue(bytes, 0, 4);
    const double d = UnsignedValue(bytes, 4, 4);
    // Returns before any division, so here a zero denominator still yields a number.
    if (mode == RationalMode::Larger) return {std::max(n, d), ""};
    // The text shows a unit fraction; the number stays the exact quotient.
    return {RationalQuotient(bytes), n > 1 ? FractionText(1, WholePart(d / n + 0.5))
                                           : FractionText(n, d)};
}

RationalResult SignedRationalText(std::string_view bytes) {
    RequireRational(bytes);
    return {SignedRationalQuotient(bytes),
            FractionText(SignedValue(bytes, 0, 4), SignedValue(bytes, 4, 4))};
}

std::optional<double> RationalQuotient(std::string_view bytes) {
    RequireRational(bytes);
    const double d = UnsignedValue(bytes, 4, 4);
    if (d == 0) return std::nullopt;
    return UnsignedValue(bytes, 0, 4) / d;
}

std::optional<double> SignedRationalQuotient(std::string_view bytes) {
    RequireRational(bytes);
    const double d = SignedValue(bytes, 4, 4);
    if (d == 0) return std::nullopt;
    return SignedValue(bytes, 0, 4) / d;
}

std::string HexOfBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text += kDigits[ByteAt(bytes, i) >> 4];
        text += kDigits[ByteAt(bytes, i) & 0x0F];
    }
    return text;
}

std::string ReverseBytes(std::string_view bytes) {
    // Reverses the whole view as one number: two numbers passed together would change places as
    // well.
    return std::string(bytes.rbegin(), bytes.rend());
}

/*
 * Checks the decoding of raw metadata bytes into whole numbers, rationals, hex text and reversed
 * bytes. Most tests loop over a table of inputs and expected results, and the rational tests build
 * their input with one helper that lays out eight bytes. Too little input is treated in two ways:
 * the two-byte read gives zero, while the four-byte, ranged and rational reads throw ReadFailure.
 */
#include "metadata/value_decoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// Eight bytes of a rational: numerator, then denominator, each little-endian.
std::string RationalBytes(std::uint32_t numerator, std::uint32_t denominator) {
    std::string bytes;
    // The cast keeps the low eight bits of each shifted value, so 1250 (0x04E2) becomes E2 04 00
    // 00.
    for (std::uint32_t part : {numerator, denominator})
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(part >> shift);
    return bytes;
}

TEST(TypeSize, FollowsTheTiffTypesAndGivesZeroForOthers) {
    // Types 1 to 12 have a size. The values just outside and far outside, negative ones included,
    // must give 0, so a lookup by index has to check both ends.
    const struct { int type; int size; } cases[] = {
        {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 4}, {5, 8}, {6, 1}, {7, 1},
        {8, 2}, {9, 4}, {10, 8}, {11, 4}, {12, 8}, {13, 0}, {-1, 0}, {65535, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TypeSize(c.type), c.size) << "type " << c.type;
}

TEST(ReadUInt16LE, TakesExactlyTwoBytesAndGivesZeroOtherwise) {
    // 0x12 * 256 + 0x34 = 4660. The s suffix keeps zero bytes: without it the three-byte case
    // would end at its first zero and hold one byte.
    const struct { std::string bytes; std::int32_t expected; } cases[] = {
        {"\x34\x12", 4660}, {"\xFF\xFF", 65535}, {"\x01\x00\x00"s, 0}, {"\x01", 0}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadUInt16LE(c.bytes), c.expected) << c.bytes.size();
}

TEST(ReadInt32LE, ReadsTheFirstFourBytesAsTwosComplement) {
    const struct { std::string bytes; std::int32_t expected; } cases[] = {
        {"\xFF\xFF\xFF\xFF", -1},
        {"\x00\x00\x00\x80"s, INT32_MIN},
        {"\xFF\xFF\xFF\x7F", INT32_MAX},
        {"\x01\x02\x03\x04\x05", 0x04030201},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadInt32LE(c.bytes), c.expected);
    // Unlike the two-byte read, this one ignores a fifth byte but throws when fewer than four are
    // there.
    EXPECT_THROW(ReadInt32LE("\x01\x02\x03"), ReadFailure);
}

TEST(UnsignedAndSignedValue, ReadLittleEndianWholeNumbers) {
    // Both results are doubles, which hold 4294967295 exactly. In the fourth case offset 1 skips
    // 0x99, leaving 1 + 2 * 256 + 3 * 65536 + 4 * 16777216 = 67305985. A count of zero gives 0
    // even when the offset lies past the end.
    const struct {
        std::string bytes;
        std::size_t offset, count;
        double unsignedValue, signedValue;
    } cases[] = {
        {"\xFF\xFF\xFF\xFF", 0, 4, 4294967295.0, -1},
        {"\x00\x00\x00\x80"s, 0, 4, 2147483648.0, -2147483648.0},
        {"\xFF\xFF\xFF\x7F", 0, 4, 2147483647.0, 2147483647.0},
        {"\x99\x01\x02\x03\x04", 1, 4, 67305985.0, 67305985.0},
        {"\x01", 5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unsignedValue);
        EXPECT_EQ(UnsignedValue(c.bytes, c.offset, c.count), c.unsignedValue);
        EXPECT_EQ(SignedValue(c.bytes, c.offset, c.count), c.signedValue);
    }
    // Four bytes from offset 1 would need five; the next call starts past the end altogether.
    EXPECT_THROW(UnsignedValue("\x01\x02\x03\x04", 1, 4), ReadFailure);
    EXPECT_THROW(SignedValue("\x01\x02\x03\x04", 5, 1), ReadFailure);
}

TEST(RationalText, QuotientModeGivesTheExactNumberAndAUnitFraction) {
    // The text is 1 over the denominator divided by the numerator, rounded with a half going up: 7
    // / 5 = 1.4 gives "1/1", 1 / 2 = 0.5 also gives "1/1", and 10 / 28 = 0.36 gives "1/0". A zero
    // numerator keeps the fraction as stored. A zero denominator leaves the number empty.
    const struct { std::uint32_t n, d; std::optional<double> number; std::string text; } cases[] = {
        {1, 125, 0.008, "1/125"},    {10, 1250, 0.008, "1/125"}, {10, 3000, 10.0 / 3000, "1/300"},
        {28, 10, 2.8, "1/0"},        {5, 7, 5.0 / 7, "1/1"},     {0, 1, 0, "0/1"},
        {1, 0, std::nullopt, "1/0"}, {72, 1, 72, "1/0"},         {2, 1, 2, "1/1"},
        {3, 2, 1.5, "1/1"},          {1, 1, 1, "1/1"},           {0, 0, std::nullopt, "0/0"},
        {4294967295u, 1, 4294967295.0, "1/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
        const RationalResult result = RationalText(RationalBytes(c.n, c.d), RationalMode::Quotient);
        EXPECT_EQ(result.number, c.number);
        EXPECT_EQ(result.text, c.text);
        // The shortcut must agree with the full result, down to the empty number for a zero
        // denominator.
        EXPECT_EQ(RationalQuotient(RationalBytes(c.n, c.d)), c.number);
    }
}

TEST(RationalText, LargerModeGivesTheLargerPartAndNoText) {
    // No division takes place in this mode, so 0/0 gives the number 0 instead of an empty one.
    const struct { std::uint32_t n, d; double number; } cases[] = {
        {72, 1, 72}, {1, 72, 72}, {0, 0, 0}, {300, 1, 300}, {5, 5, 5},
    };
    for (const auto& c : cases) {
        const RationalResult result = RationalText(RationalBytes(c.n, c.d), RationalMode::Larger);
        EXPECT_EQ(result.number, c.number) << c.n << "/" << c.d;
        EXPECT_EQ(result.text, "");
    }
}

TEST(RationalText, NeedsEightBytesAndIgnoresMore) {
    const std::string bytes = RationalBytes(3, 4);
    for (RationalMode mode : {RationalMode::Quotient, RationalMode::Larger}) {
        EXPECT_THROW(RationalText(bytes.substr(0, 7), mode), ReadFailure);
        EXPECT_EQ(RationalText(bytes + "\x09", mode).number, RationalText(bytes, mode).number);
    }
    EXPECT_THROW(SignedRationalText(bytes.substr(0, 7)), ReadFailure);
    EXPECT_THROW(RationalQuotient(bytes.substr(0, 7)), ReadFailure);
    EXPECT_THROW(SignedRationalQuotient(bytes.substr(0, 7)), ReadFailure);
    EXPECT_EQ(RationalQuotient(bytes + "\x09"), 0.75);
}

TEST(SignedRationalText, GivesTheSignedQuotientAndTheFractionAsStored) {
    // The fraction is neither reduced nor normalised: 10/4 stays as it is, and 7/-2 keeps its sign
    // in the denominator.
    const struct { std::int32_t n, d; std::optional<double> number; std::string text; } cases[] = {
        {-1, 1, -1, "-1/1"}, {-1, 3, -1.0 / 3, "-1/3"}, {10, 4, 2.5, "10/4"},
        {5, 0, std::nullopt, "5/0"}, {7, -2, -3.5, "7/-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cast keeps the bit pattern, -1 becoming 0xFFFFFFFF, so the unsigned helper serves
        // signed parts too.
        const std::string bytes =
            RationalBytes(static_cast<std::uint32_t>(c.n), static_cast<std::uint32_t>(c.d));
        const RationalResult result = SignedRationalText(bytes);
        EXPECT_EQ(result.number, c.number);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(SignedRationalQuotient(bytes), c.number);
    }
}

TEST(HexOfBytes, GivesTwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(HexOfBytes("Exif\0\0"s), "457869660000");
    EXPECT_EQ(HexOfBytes("\x00\x0F"s), "000F");
    // Where char is signed these bytes are negative; widening them with their sign would give more
    // than two digits each.
    EXPECT_EQ(HexOfBytes("\xAB\xFF"), "ABFF");
    EXPECT_EQ(HexOfBytes(""), "");
}

TEST(ReverseBytes, KeepsTheLength) {
    // The zero byte moves like the others, so the length must come from the string and not from a
    // terminator.
    EXPECT_EQ(ReverseBytes("\x01\x02\x00\x04"s), "\x04\x00\x02\x01"s);
    EXPECT_EQ(ReverseBytes(""), "");
}

}  // namespace

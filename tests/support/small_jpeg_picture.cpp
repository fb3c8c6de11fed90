// A small baseline JPEG encoder, so that the fixtures are real, viewable pictures: 4:4:4
// YCbCr, the example quantisation tables at quality 75 and the example Huffman tables.
// Blocks of one colour skip the transform, so that large pictures of a few areas are quick.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>

#include "support/exif_builder.h"

namespace fixture {

namespace {

// Both are multiples of 8, so the picture is 8 by 6 whole blocks and no edge pixels are repeated.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// The right and bottom edges are outside: 8 to 56 covers 48 columns, and areas that share an edge
// value do not overlap.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// A camera in front of a sky and a meadow.
Rgb PixelAt(int x, int y) {
    // The first match wins, so the tests run from the front of the scene to the back: the lens
    // must come before the body that surrounds it. Squared distances avoid roots: (35, 28) gives
    // 9, less than 16, and lies in the innermost disc.
    const int dx = x - 32, dy = y - 28;
    const int lensRadius2 = dx * dx + dy * dy;
    if (lensRadius2 < 4 * 4) return {60, 90, 150};
    if (lensRadius2 < 7 * 7) return {20, 20, 28};
    if (lensRadius2 < 10 * 10) return {175, 175, 180};
    if (Inside(x, y, 42, 9, 50, 13)) return {200, 30, 30};    // shutter button
    if (Inside(x, y, 13, 17, 21, 22)) return {245, 245, 235}; // flash
    if (Inside(x, y, 24, 8, 40, 14)) return {70, 70, 76};     // viewfinder hump
    if (Inside(x, y, 8, 14, 56, 41)) return {45, 45, 50};     // body
    // Reached with y from 0 to 35, so the brightest row is 215, 230, 235 and no channel passes
    // 255.
    if (y < 36) return {110 + 3 * y, 160 + 2 * y, 235};       // sky
    return {60, 140 - (y - 36) * 3, 50};                      // meadow
}

// Entry k is the natural index, row * 8 + column, of the k-th coefficient in the stream: entry 2
// is 8, the start of the second row.
constexpr std::array<std::uint8_t, 64> kZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// The example tables for quality 50, in natural order.
constexpr std::array<std::uint8_t, 64> kLumaBase = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
};
constexpr std::array<std::uint8_t, 64> kChromaBase = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};

// The counts must add up to the number of symbols, since BuildCodes takes that many from the span
// without a check: the luma DC counts make 1 + 5 + 6 = 12. The span owns nothing, so the symbol
// arrays must outlive the definition.
struct HuffmanDefinition {
    std::array<std::uint8_t, 16> counts;  // codes of each length 1 to 16
    std::span<const std::uint8_t> symbols;
};

constexpr std::uint8_t kDcSymbols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::uint8_t kLumaAcSymbols[] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
    0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
    0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
    0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
    0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
    0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
    0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
    0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
    0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa,
};
constexpr std::uint8_t kChromaAcSymbols[] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
    0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
    0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
    0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
    0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
    0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
    0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
    0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
    0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
    0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa,
};

const HuffmanDefinition kLumaDc{{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {kDcSymbols}};
const HuffmanDefinition kChromaDc{{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, {kDcSymbols}};
const HuffmanDefinition kLumaAc{{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
                          {kLumaAcSymbols}};
const HuffmanDefinition kChromaAc{{0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
                            {kChromaAcSymbols}};

// Indexed by symbol in a CodeTable. A length of 0 marks a symbol without a code, for which Put
// would write nothing.
struct Code {
    std::uint16_t bits = 0;
    int length = 0;
};
using CodeTable = std::array<Code, 256>;

// Canonical codes: each length's codes follow on from the last, doubled.
CodeTable BuildCodes(const HuffmanDefinition& definition) {
    // For luma DC, length 2 gives symbol 0 the code 00. The counter is then 1 and doubles to 2, so
    // symbols 1 to 5 get 010 to 110; 7 doubles to 14, and symbol 6 gets 1110. A decoder derives
    // the same codes from the counts and symbols that HuffmanTable writes.
    CodeTable table{};
    std::uint16_t code = 0;
    std::size_t k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < definition.counts[length - 1]; ++i) table[definition.symbols[k++]] = {code++, length};
        code <<= 1;
    }
    return table;
}

// Quality 75 halves the base values, rounding halves up: 11 becomes 600 / 100 = 6 and 99 becomes
// 50. The lower bound of 1 matters because the results are divisors in EncodeBlock.
std::array<std::uint8_t, 64> Quality75(const std::array<std::uint8_t, 64>& base) {
    std::array<std::uint8_t, 64> table{};
    for (int i = 0; i < 64; ++i) table[i] = static_cast<std::uint8_t>(std::max(1, (base[i] * 50 + 50) / 100));
    return table;
}

// Packs bits into bytes, highest bit first. An unfinished byte stays here between calls, because
// codes and blocks do not end on byte borders; nothing else may append to the string until Flush
// has run. The string is held by reference and must outlive the writer.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    // Takes the lowest `length` bits of `bits` and ignores higher ones.
    void Put(std::uint32_t bits, int length) {
        for (int i = length - 1; i >= 0; --i) {
            byte_ = static_cast<std::uint8_t>((byte_ << 1) | ((bits >> i) & 1));
            if (++filled_ == 8) Emit();
        }
    }
    // The last byte is filled with one-bits.
    void Flush() {
        while (filled_ != 0) Put(1, 1);
    }

private:
    void Emit() {
        out_.push_back(static_cast<char>(byte_));
        if (byte_ == 0xFF) out_.push_back('\0');  // stuffing keeps FF from reading as a marker
        byte_ = 0;
        filled_ = 0;
    }

    std::string& out_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

// The number of bits a coefficient's magnitude needs.
int Category(int value) {
    // 0 needs 0 bits, 1 needs 1, -3 needs 2 and 5 needs 3. The sign does not count; PutCoded
    // stores it in the bits themselves.
    int size = 0;
    while (std::abs(value) >> size) ++size;
    return size;
}

// A Huffman symbol, then the coefficient's bits: negative ones as their one's complement.
void PutCoded(BitWriter& bits, const Code& symbol, int value, int size) {
    bits.Put(symbol.bits, symbol.length);
    // With size 2, 3 is written as 11, -2 as 01 and -3 as 00: a leading 0 tells the decoder that
    // the value is negative. Size 0 has no bits, as for an unchanged DC value, a run of sixteen
    // zeros or the end of a block.
    if (size > 0) bits.Put(static_cast<std::uint32_t>(value < 0 ? value + (1 << size) - 1 : value), size);
}

// One colour component's tables and its running state. The quantisation table is in natural order.
// `previousDc` links each block to the one before it, so the blocks of a component must be encoded
// in scan order, starting from 0 for each picture.
struct Component {
    std::array<std::uint8_t, 64> quant;
    CodeTable dc, ac;
    int previousDc = 0;
};

// cos(m * pi / 16) in units of 1/4096. Integers only, so that every build and every C
// library gives the same picture, byte for byte.
std::int64_t Cosine(int m) {
    // The cosine repeats after 32 steps and mirrors at 16, so nine entries are enough: 20 folds to
    // 12 and gives -kFirstQuadrant[4] = -2896. m must not be negative, or the index would be too;
    // the largest used here is 15 * 7 = 105.
    static constexpr std::int64_t kFirstQuadrant[] = {4096, 4017, 3784, 3406, 2896, 2276, 1567, 799, 0};
    m %= 32;
    if (m > 16) m = 32 - m;
    return m <= 8 ? kFirstQuadrant[m] : -kFirstQuadrant[16 - m];
}

// The quotient rounded to the nearest whole number, halves away from zero.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // Division cuts towards zero, so a negative numerator is turned positive, rounded and turned
    // back: -5 / 2 gives -((1 + 5) / 2) = -3. The denominator must be positive.
    const std::int64_t half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((half - numerator) / denominator);
}

// Transforms, quantises and writes one 8 by 8 block, given row by row. It changes both the
// component's DC state and the bit stream, so the order of calls is part of the output.
void EncodeBlock(const std::array<int, 64>& samples, Component& component, BitWriter& bits) {
    constexpr std::int64_t kOne = 4096;
    constexpr std::int64_t kHalfSqrt2 = 2896;  // the DCT's factor for the zero frequency
    // In a block of one value every cosine sum but the first cancels exactly, table and all.
    const bool uniform = std::all_of(samples.begin(), samples.end(),
                                     [&](int sample) { return sample == samples[0]; });
    std::array<int, 64> zigzagged{};
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            // The skipped entries keep the zero they were initialised with.
            if (uniform && (u != 0 || v != 0)) continue;
            std::int64_t sum = 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    sum += (samples[y * 8 + x] - 128) * Cosine((2 * x + 1) * u) * Cosine((2 * y + 1) * v);
            // With samples from 0 to 255, the sum stays within 64 * 128 * 4096^4 = 2^61 and fits
            // 64 bits. A luma block of 200 everywhere has a DC value of 8 * (200 - 128) = 576,
            // which the divisor 8 turns into 72.
            sum *= (u == 0 ? kHalfSqrt2 : kOne) * (v == 0 ? kHalfSqrt2 : kOne);
            // Four factors of 4096 and the DCT's 1/4 leave the sum.
            zigzagged[v * 8 + u] = static_cast<int>(
                RoundedQuotient(sum, 4 * kOne * kOne * kOne * kOne * component.quant[v * 8 + u]));
        }
    }
    std::array<int, 64> coefficients{};
    // Up to here the values stand in natural order, v * 8 + u; reading them through the table puts
    // them in stream order, which gathers the high frequencies at the end.
    for (int k = 0; k < 64; ++k) coefficients[k] = zigzagged[kZigzag[k]];

    const int dc = coefficients[0];
    const int difference = dc - component.previousDc;
    // The decoder adds up the differences, so the quantised value is kept, not the exact one;
    // otherwise rounding errors would build up.
    component.previousDc = dc;
    PutCoded(bits, component.dc[Category(difference)], difference, Category(difference));

    int run = 0;
    for (int k = 1; k < 64; ++k) {
        if (coefficients[k] == 0) {
            ++run;
            continue;
        }
        // Runs are split only once a non-zero value follows. 35 zeros and then a 5 give two of
        // these symbols, which leaves a run of 3; the next symbol is 0x33, run 3 and size 3,
        // followed by the bits 101.
        for (; run >= 16; run -= 16) PutCoded(bits, component.ac[0xF0], 0, 0);  // sixteen zeros
        const int size = Category(coefficients[k]);
        PutCoded(bits, component.ac[(run << 4) | size], coefficients[k], size);
        run = 0;
    }
    // Trailing zeros need just this symbol, however many there are. A block whose last coefficient
    // is not zero has none, since the decoder already counts 64.
    if (run > 0) PutCoded(bits, component.ac[0x00], 0, 0);  // end of block
}

void PutSegment(std::string& out, std::uint8_t marker, const std::string& body) {
    // The length counts its own two bytes but not the marker, high byte first. A body of 130
    // bytes, as for the two quantisation tables, gives 132; the field allows at most 65533 bytes
    // of body.
    const std::size_t length = body.size() + 2;
    out += '\xFF';
    out += static_cast<char>(marker);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(length & 0xFF);
    out += body;
}

// The high half of the first byte is 0 for DC and 1 for AC, the low half is the table number that
// the scan header refers to.
std::string HuffmanTable(std::uint8_t classAndId, const HuffmanDefinition& definition) {
    std::string body(1, static_cast<char>(classAndId));
    for (std::uint8_t count : definition.counts) body += static_cast<char>(count);
    for (std::uint8_t symbol : definition.symbols) body += static_cast<char>(symbol);
    return body;
}

// Writes the headers, then the blocks row by row, all into one string. Width and height must fit
// the header's two-byte fields. `pixelAt` is asked only for positions inside the picture, but more
// than once for a repeated edge pixel.
std::string Encode(int width, int height, const std::function<Rgb(int x, int y)>& pixelAt) {
    std::array<Component, 3> components{{
        {Quality75(kLumaBase), BuildCodes(kLumaDc), BuildCodes(kLumaAc)},
        {Quality75(kChromaBase), BuildCodes(kChromaDc), BuildCodes(kChromaAc)},
        {Quality75(kChromaBase), BuildCodes(kChromaDc), BuildCodes(kChromaAc)},
    }};

    std::string out = "\xFF\xD8";
    std::string quantTables;
    for (int id = 0; id < 2; ++id) {
        quantTables += static_cast<char>(id);
        // The file wants the divisors in zigzag order, while EncodeBlock uses them in natural
        // order. The two chroma components share table 1, so two tables are enough.
        for (int k = 0; k < 64; ++k) quantTables += static_cast<char>(components[id].quant[kZigzag[k]]);
    }
    PutSegment(out, 0xDB, quantTables);
    const auto high = [](int value) { return static_cast<char>(value >> 8); };
    const auto low = [](int value) { return static_cast<char>(value & 0xFF); };
    // Eight bits a sample, height before width, then three components, each with its number, its
    // sampling 0x11 (one by one, so no subsampling) and its quantisation table.
    PutSegment(out, 0xC0, std::string{8, high(height), low(height), high(width), low(width), 3,
                                      1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});
    // These must be the definitions that `components` was built from, or the decoder would read
    // other codes than the ones written.
    PutSegment(out, 0xC4, HuffmanTable(0x00, kLumaDc) + HuffmanTable(0x10, kLumaAc) +
                              HuffmanTable(0x01, kChromaDc) + HuffmanTable(0x11, kChromaAc));
    PutSegment(out, 0xDA, std::string{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0});

    BitWriter bits(out);
    for (int top = 0; top < height; top += 8) {
        for (int left = 0; left < width; left += 8) {
            std::array<std::array<int, 64>, 3> blocks{};
            for (int i = 0; i < 64; ++i) {
                // The usual colour transform in 16-bit fixed point, rounded. Blocks across the
                // right or lower edge repeat its last pixels.
                const Rgb p = pixelAt(std::min(left + i % 8, width - 1),
                                      std::min(top + i / 8, height - 1));
                // The luma weights add up to 65536, so white stays 255. Each chroma row's weights
                // add up to 0, so any grey gives exactly 128.
                blocks[0][i] = (19595 * p.r + 38470 * p.g + 7471 * p.b + 32768) >> 16;
                blocks[1][i] = ((-11059 * p.r - 21709 * p.g + 32768 * p.b + 32768) >> 16) + 128;
                blocks[2][i] = ((32768 * p.r - 27439 * p.g - 5329 * p.b + 32768) >> 16) + 128;
            }
            // Without subsampling, the scan interleaves one block of each component: Y, Cb, Cr.
            for (int c = 0; c < 3; ++c) EncodeBlock(blocks[c], components[c], bits);
        }
    }
    // Must come before the end marker, which has to start on a byte border after the last pending
    // bits.
    bits.Flush();
    out += "\xFF\xD9";
    return out;
}

}  // namespace

std::string SmallJpegPicture() {
    // Encoded on the first call only; later calls copy the stored bytes.
    static const std::string picture = Encode(kWidth, kHeight, PixelAt);
    return picture;
}

std::string JpegPicture(int width, int height, const std::function<Rgb(int x, int y)>& pixelAt) {
    return Encode(width, height, pixelAt);
}

}  // namespace fixture

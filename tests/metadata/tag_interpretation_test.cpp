/*
 * Feeds single directory entries, given as a kind of directory, a tag and raw bytes, to
 * InterpretTag and checks what they leave in the global record PicInfo. Small helpers build the
 * bytes in little-endian order, and ExpectAll runs tables of cases that name the field to look at.
 * Texts also depend on the global LangTable and on the number separators, which the fixture resets
 * before each test, so a test that wants others sets them before it calls InterpretTag. Tests
 * about several entries call InterpretTag repeatedly on one record, because there the order of the
 * entries and what a later one replaces matter.
 */
#include "metadata/tag_interpretation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/byte_source.h"
#include "metadata/picture_info.h"
#include "support/colour_profile_files.h"

namespace {

using namespace std::string_literals;

// Low byte first: U16(3) gives 03 00. The braces build the string from two characters, so zero
// bytes stay in it. Bits above the lower 16 are dropped, which U32 relies on.
std::string U16(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}
// The low half goes first, so U32(0x12345678) gives 78 56 34 12.
std::string U32(std::uint32_t value) { return U16(value) + U16(value >> 16); }
std::string Rat(std::uint32_t numerator, std::uint32_t denominator) {
    return U32(numerator) + U32(denominator);
}
std::string SRat(std::int32_t numerator, std::int32_t denominator) {
    // The cast keeps the two's complement bits, so a numerator of -1 is stored as FF FF FF FF.
    return Rat(static_cast<std::uint32_t>(numerator), static_cast<std::uint32_t>(denominator));
}

std::string Rats(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> fractions) {
    std::string bytes;
    for (const auto& [numerator, denominator] : fractions) bytes += Rat(numerator, denominator);
    return bytes;
}

// The tables write the other kinds as bare numbers: 0 for the first directory, 99 for the Exif
// directory and 98 for the maker note.
constexpr int kThumbnail = 1;
constexpr int kBehindExif = 100;
constexpr int kGps = kGpsDirectory;

class InterpretTagTest : public ::testing::Test {
protected:
    // All three are global and would carry over from one test to the next. With the language table
    // empty, the German default texts appear, which most expectations here rely on. The first
    // separator is the decimal one, hence "0,34".
    void SetUp() override {
        ClearPictureInfo();
        LangTable.clear();
        SetReportNumberSeparators({",", "."});
    }
};

// The member pointer lets one table check many fields, but T must be exactly the field's type.
// That is why a test calls ExpectAll once for each type it looks at.
template <typename T>
struct Case {
    int kind;
    int tag;
    std::string value;
    T PictureInfo::*field;
    T expected;
};

template <typename T>
void ExpectAll(std::initializer_list<Case<T>> cases) {
    for (const Case<T>& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", tag 0x" << std::hex << c.tag
                                        << ", " << std::dec << c.value.size() << " bytes");
        // Every case starts from a cleared record, so no value of the case before can pass for
        // this one's. It also means that a case cannot depend on a byte order or a model set
        // beforehand; tests that need those call InterpretTag themselves.
        ClearPictureInfo();
        InterpretTag(c.kind, c.tag, c.value);
        // The choice must be made at compile time, as EXPECT_NEAR does not compile for strings or
        // optionals. An optional<double> therefore takes the other branch and is compared exactly.
        // The tolerance is absolute: near 4294967295 neighbouring doubles lie much further apart
        // than 1e-12, so there it demands equality as well.
        if constexpr (std::is_same_v<T, double>) {
            EXPECT_NEAR(PicInfo.*c.field, c.expected, 1e-12);
        } else {
            EXPECT_EQ(PicInfo.*c.field, c.expected);
        }
    }
}

using P = PictureInfo;

// A text ends at its first NUL and then loses the spaces at both ends, but not tabs: the model
// with a tab at each end comes back unchanged. Dates are cut at fixed places, year, month, day and
// time, with no check that they are there. "2004:05" therefore gives ".05.2004, " and an empty
// value leaves just the punctuation.
TEST_F(InterpretTagTest, FirstDirectoryTexts) {
    // The encoding is decided for a text as a whole. In "\xC3\xBC und \xFC" the first two bytes
    // would be a valid UTF-8 "ü", but the lone 0xFC is not valid, so all bytes are read as
    // Windows-1252 and the pair becomes two characters. ED A0 80 would encode a surrogate, which
    // UTF-8 forbids, so it is also read byte by byte.
    ExpectAll<std::string>({
        {0, 0x010E, "  Urlaub  \0  rest"s, &P::Description, "Urlaub"},
        {0, 0x010F, "Canon\0"s, &P::Make, "Canon"},
        {0, 0x0110, "\tEOS 20D \t"s, &P::Model, "\tEOS 20D \t"},
        {0, 0x0131, "Version 1.0", &P::Software, "Version 1.0"},
        // Windows-1252, unless the bytes are UTF-8 with a character beyond ASCII.
        {0, 0x8298, "\xA9 Fotograf", &P::Copyright, "\xC2\xA9 Fotograf"},
        {0, 0x013B, "Bj\xC3\xB6rn \xC3\x85str\xC3\xB6m\0"s, &P::Artist,
         "Bj\xC3\xB6rn \xC3\x85str\xC3\xB6m"},
        {0, 0x010E, "Blick \xC3\xBC" "ber den K\xC3\xB6nigssee \xF0\x9F\x8F\x94", &P::Description,
         "Blick \xC3\xBC" "ber den K\xC3\xB6nigssee \xF0\x9F\x8F\x94"},
        {0, 0x010E, "\xC3\xBC und \xFC", &P::Description, "\xC3\x83\xC2\xBC und \xC3\xBC"},
        {0, 0x0131, "\xC3", &P::Software, "\xC3\x83"},
        {0, 0x010F, "\xED\xA0\x80", &P::Make, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate
        {98, 0x0009, "Fran\xC3\xA7ois\0"s, &P::OwnerName, "Fran\xC3\xA7ois"},
        {99, 0xA434, "Fran\xE7ois", &P::ExifLensModel, "Fran\xC3\xA7ois"},
        {0, 0x8298, "", &P::Copyright, ""},
        {0, 0x0132, "2004:05:16 14:23:01\0"s, &P::DateTimeModified, "16.05.2004, 14:23:01"},
        {0, 0x0132, " 2004:05:16 14:23:01 "s, &P::DateTimeModified, "16.05.2004, 14:23:01"},
        {0, 0x0132, "2004:05", &P::DateTimeModified, ".05.2004, "},
        {0, 0x0132, "", &P::DateTimeModified, ".., "},
        {0, 0x0132, "2004:05:16 1\xE4:23:01", &P::DateTimeModified, "16.05.2004, 1\xC3\xA4:23:01"},
        {0, 0x0128, U16(1), &P::ResolutionUnitText, "(keine Einheit angegeben)"},
        {0, 0x0128, U16(2), &P::ResolutionUnitText, "dpi (Punkte/Zoll)"},
        {0, 0x0128, U16(3), &P::ResolutionUnitText, "dpc (Punkte/Zentimeter)"},
        {0, 0x0128, U16(0), &P::ResolutionUnitText, "dpi (Punkte/Zoll)"},
        {0, 0x0128, U32(3), &P::ResolutionUnitText, "dpi (Punkte/Zoll)"},
    });
}

// A quotient between 0 and 1 is taken as a swapped fraction and turned over, so 10000/720000 gives
// 72. Zero must be kept out of that step, and a zero denominator gives 0 instead of a division by
// it.
TEST_F(InterpretTagTest, FirstDirectoryResolutionsAreTheQuotient) {
    ExpectAll<double>({
        {0, 0x011A, Rat(72, 1), &P::XResolution, 72},
        {0, 0x011A, Rat(720000, 10000), &P::XResolution, 72},
        {0, 0x011A, Rat(254, 10), &P::XResolution, 25.4},
        {0, 0x011A, Rat(536870912, 2097152), &P::XResolution, 256},
        // Written the wrong way round.
        {0, 0x011A, Rat(1, 72), &P::XResolution, 72},
        {0, 0x011A, Rat(10000, 720000), &P::XResolution, 72},
        {0, 0x011A, Rat(0, 1), &P::XResolution, 0},
        {0, 0x011A, Rat(72, 0), &P::XResolution, 0},
        {0, 0x011B, Rat(300, 1), &P::YResolution, 300},
    });
}

TEST_F(InterpretTagTest, ExifTexts) {
    // Shutter speeds are 2 to the power of minus the APEX value: 7 gives 1/128 and -1.5 gives
    // 2.83, shown as "2,8". 2 to the 63rd is one more than a signed 64-bit integer holds, so these
    // digits cannot come from such a number; 2 to the 1024th overflows a double and leaves the
    // text empty. In comments the first eight bytes name the encoding. The units D83D DE00 are a
    // surrogate pair for one character, U+1F600, while a half without its partner becomes a
    // replacement character.
    ExpectAll<std::string>({
        // Exposure times of a second and less as unit fractions, longer ones in seconds.
        {99, 0x829A, Rat(1, 125), &P::ExposureTimeText, "1/125"},
        {99, 0x829A, Rat(10, 1250), &P::ExposureTimeText, "1/125"},
        {99, 0x829A, Rat(10, 3000), &P::ExposureTimeText, "1/300"},
        {99, 0x829A, Rat(1, 1), &P::ExposureTimeText, "1/1"},
        {99, 0x829A, Rat(1, 2), &P::ExposureTimeText, "1/2"},
        {99, 0x829A, Rat(16666, 1000000), &P::ExposureTimeText, "1/60"},
        {99, 0x829A, Rat(10, 2134), &P::ExposureTimeText, "1/213"},
        {99, 0x829A, Rat(51, 100000), &P::ExposureTimeText, "1/1961"},
        {99, 0x829A, Rat(167, 1000), &P::ExposureTimeText, "1/6"},  // 0.2 % from 1/6
        {99, 0x829A, Rat(333333, 1000000), &P::ExposureTimeText, "1/3"},
        {99, 0x829A, Rat(19, 200), &P::ExposureTimeText, "1/11"},  // below 1/10 s
        // Times of 1/10 s and more that are no unit fraction, as decimals.
        {99, 0x829A, Rat(10, 29), &P::ExposureTimeText, "0,34"},  // 3.4 % from 1/3
        {99, 0x829A, Rat(3, 20), &P::ExposureTimeText, "0,15"},
        {99, 0x829A, Rat(1, 10), &P::ExposureTimeText, "1/10"},
        {99, 0x829A, Rat(6, 10), &P::ExposureTimeText, "0,6"},
        {99, 0x829A, Rat(4, 10), &P::ExposureTimeText, "0,4"},
        {99, 0x829A, Rat(3, 10), &P::ExposureTimeText, "0,3"},
        {99, 0x829A, Rat(45, 100), &P::ExposureTimeText, "0,45"},
        {99, 0x829A, Rat(8, 10), &P::ExposureTimeText, "0,8"},
        {99, 0x829A, Rat(2, 3), &P::ExposureTimeText, "0,67"},
        {99, 0x829A, Rat(0, 10), &P::ExposureTimeText, "0/10"},
        {99, 0x829A, Rat(0, 0), &P::ExposureTimeText, "0/0"},
        {99, 0x829A, Rat(5, 0), &P::ExposureTimeText, "1/0"},
        {99, 0x829A, Rat(30, 1), &P::ExposureTimeText, "30"},
        {99, 0x829A, Rat(5, 2), &P::ExposureTimeText, "2,5"},
        {99, 0x829A, Rat(4294967295u, 1), &P::ExposureTimeText, "4294967295"},
        // Shutter speeds from their APEX value.
        {99, 0x9201, SRat(7, 1), &P::ShutterSpeedText, "1/128"},
        {99, 0x9201, SRat(6906891, 1000000), &P::ShutterSpeedText, "1/120"},
        {99, 0x9201, SRat(0, 1), &P::ShutterSpeedText, "1/1"},
        {99, 0x9201, SRat(3, 0), &P::ShutterSpeedText, "1/1"},
        {99, 0x9201, SRat(-4, 1), &P::ShutterSpeedText, "16"},
        {99, 0x9201, SRat(-3, 2), &P::ShutterSpeedText, "2,8"},
        {99, 0x9201, SRat(-1, 10), &P::ShutterSpeedText, "1,1"},
        // Absurd values from broken files with every digit; only a time too large for a
        // number gives no text.
        {99, 0x9201, SRat(62, 1), &P::ShutterSpeedText, "1/4611686018427387904"},
        {99, 0x9201, SRat(63, 1), &P::ShutterSpeedText, "1/9223372036854775808"},
        {99, 0x9201, SRat(70, 1), &P::ShutterSpeedText, "1/1180591620717411303424"},
        {99, 0x9201, SRat(100, 1), &P::ShutterSpeedText, "1/1267650600228229401496703205376"},
        {99, 0x9201, SRat(-63, 1), &P::ShutterSpeedText, "9223372036854775808"},
        {99, 0x9201, SRat(-100, 1), &P::ShutterSpeedText, "1267650600228229401496703205376"},
        {99, 0x9201, SRat(1024, 1), &P::ShutterSpeedText, ""},
        {99, 0x9201, SRat(-1024, 1), &P::ShutterSpeedText, ""},
        {99, 0x9201, SRat(INT32_MIN, 1), &P::ShutterSpeedText, ""},
        {99, 0x9000, "0220", &P::ExifVersion, "2.2"},
        {99, 0x9000, "0221", &P::ExifVersion, "2.21"},
        {99, 0x9000, "0210", &P::ExifVersion, "2.1"},
        {99, 0x9000, "0100", &P::ExifVersion, "1.0"},
        {99, 0x9000, "0200", &P::ExifVersion, "2.0"},
        {99, 0x9000, "1001", &P::ExifVersion, "10.1"},
        {99, 0x9000, " 1 2", &P::ExifVersion, "1.2"},
        {99, 0x9000, "", &P::ExifVersion, "0.0"},
        {99, 0xA000, "0230", &P::FlashPixVersion, "2.3"},
        {99, 0x9003, "2004:05:16 14:23:01\0"s, &P::DateTimeOriginal, "16.05.2004, 14:23:01"},
        {99, 0x9004, "2001:12:31 23:59:59\0"s, &P::DateTimeDigitized, "31.12.2001, 23:59:59"},
        {99, 0x9290, "12 \0"s, &P::SubSecTime, "12"},
        {99, 0x9291, " 34", &P::SubSecTimeOriginal, "34"},
        {99, 0x9292, "56\0 7"s, &P::SubSecTimeDigitized, "56"},
        // Offsets from universal time in the form "+HH:MM" only.
        {99, 0x9011, "+08:00\0"s, &P::OffsetTimeOriginal, "+08:00"},
        {99, 0x9012, " -05:30", &P::OffsetTimeDigitized, "-05:30"},
        {99, 0x9010, "+00:00", &P::OffsetTime, "+00:00"},
        {99, 0x9010, "   :  \0"s, &P::OffsetTime, ""},
        {99, 0x9010, "+0200", &P::OffsetTime, ""},
        {99, 0x9010, "02:00", &P::OffsetTime, ""},
        {99, 0x9010, "+24:00", &P::OffsetTime, ""},
        {99, 0x9010, "+02:60", &P::OffsetTime, ""},
        {99, 0x9010, "+02:00:00", &P::OffsetTime, ""},
        {0, 0x9010, "+02:00", &P::OffsetTime, ""},
        // An ASCII comment, and a UNICODE one in the byte order of the block (here "II").
        {99, 0x9286, "ASCII\0\0\0Hallo Welt   "s, &P::UserComment, "Hallo Welt"},
        {99, 0x9286, "ASCII\0\0\0 x\0y"s, &P::UserComment, "x"},
        {99, 0x9286, "ASCII\0\0\0Gr\xC3\xBC\xC3\x9F"s, &P::UserComment, "Gr\xC3\xBC\xC3\x9F"},
        {99, 0x9286, "ASCII\0\0\0"s, &P::UserComment, ""},
        {99, 0x9286, "UNICODE\0H\0i\0"s, &P::UserComment, "Hi"},
        {99, 0x9286, "UNICODE\0 \0\xE6\0\xF8\0\xE5\0 \0\0\0x\0"s, &P::UserComment,
         "\xC3\xA6\xC3\xB8\xC3\xA5"},
        {99, 0x9286, "UNICODE\0\xFE\xFF\0H\0i"s, &P::UserComment, "Hi"},  // a mark wins
        {99, 0x9286, "UNICODE\0\xFF\xFEH\0i\0"s, &P::UserComment, "Hi"},
        {99, 0x9286, "UNICODE\0\x3D\xD8\x00\xDE!\0"s, &P::UserComment, "\xF0\x9F\x98\x80!"},
        {99, 0x9286, "UNICODE\0\x3D\xD8!\0\x00\xDEx"s, &P::UserComment,
         "\xEF\xBF\xBD!\xEF\xBF\xBD"},  // unpaired surrogates; a last odd byte
        {99, 0x9286, "UNICODE\0\0\0H\0"s, &P::UserComment, ""},
        {99, 0x9286, "UNICODE\0"s, &P::UserComment, ""},
        {99, 0x9286, "\0\0\0\0\0\0\0\0Hallo"s, &P::UserComment, ""},
        {99, 0x9286, "", &P::UserComment, ""},
    });
}

TEST_F(InterpretTagTest, AUnicodeCommentOfABigEndianBlockIsReadBigEndian) {
    // The order has to be set by hand and before the call, because a comment without a mark takes
    // its byte order from the record.
    PicInfo.ByteOrder = "MM";
    InterpretTag(99, 0x9286, "UNICODE\0\0G\0r\0\xFC\0\xDF"s);
    EXPECT_EQ(PicInfo.UserComment, "Gr\xC3\xBC\xC3\x9F");
    // The mark FF FE says little-endian and overrules the "MM" of the block. The new comment
    // replaces the one above completely.
    InterpretTag(99, 0x9286, "UNICODE\0\xFF\xFEG\0r\0"s);
    EXPECT_EQ(PicInfo.UserComment, "Gr");
}

// A code that a list does not name gives the text for unknown, be it a gap such as light source 5
// or one past the end such as exposure program 9; 255 has a text of its own for metering and light
// source. The stored code is kept apart from the text: orientation 0 is shown as unknown but
// stored as 0. 0x80000001 does not fit a signed 32-bit field, so no code is stored for it.
TEST_F(InterpretTagTest, ListedTextsGiveTheGermanDefaults) {
    ExpectAll<std::string>({
        // Code 0 is "not defined" or "unknown" in each list.
        {99, 0x8822, U16(0), &P::ExposureProgramText, "(unbekannt)"},
        {99, 0x8822, U16(1), &P::ExposureProgramText, "Manuelle Kontrolle"},
        {99, 0x8822, U16(2), &P::ExposureProgramText, "Normale Kontrolle"},
        {99, 0x8822, U16(3), &P::ExposureProgramText, "Öffnungs-Priorität"},
        {99, 0x8822, U16(4), &P::ExposureProgramText, "Verschluss-Priorität"},
        {99, 0x8822, U16(5), &P::ExposureProgramText, "Kreativ-Programm (langsam)"},
        {99, 0x8822, U16(6), &P::ExposureProgramText, "Bewegungs-Programm (schnell)"},
        {99, 0x8822, U16(7), &P::ExposureProgramText, "Portraitaufnahme"},
        {99, 0x8822, U16(8), &P::ExposureProgramText, "Landschaftsaufnahme"},
        {99, 0x8822, U16(9), &P::ExposureProgramText, "(unbekannt)"},
        {99, 0x9207, U16(0), &P::MeteringText, "(unbekannt)"},
        {99, 0x9207, U16(1), &P::MeteringText, "Durchschnitt"},
        {99, 0x9207, U16(2), &P::MeteringText, "Mittenbetont"},
        {99, 0x9207, U16(3), &P::MeteringText, "Punkt"},
        {99, 0x9207, U16(4), &P::MeteringText, "Mehrfach-Punkt"},
        {99, 0x9207, U16(5), &P::MeteringText, "Muster"},
        {99, 0x9207, U16(6), &P::MeteringText, "Teilbereich"},
        {99, 0x9207, U16(7), &P::MeteringText, "(unbekannt)"},
        {99, 0x9207, U16(255), &P::MeteringText, "Andere"},
        {99, 0x9208, U16(0), &P::LightSourceText, "(unbekannt)"},
        {99, 0x9208, U16(1), &P::LightSourceText, "Tageslicht"},
        {99, 0x9208, U16(2), &P::LightSourceText, "Leuchtstoffröhre"},
        {99, 0x9208, U16(3), &P::LightSourceText, "Glühbirne"},
        {99, 0x9208, U16(4), &P::LightSourceText, "Blitzlicht"},
        {99, 0x9208, U16(5), &P::LightSourceText, "(unbekannt)"},
        {99, 0x9208, U16(9), &P::LightSourceText, "Schönes Wetter"},
        {99, 0x9208, U16(10), &P::LightSourceText, "Bewölkt"},
        {99, 0x9208, U16(11), &P::LightSourceText, "Schatten"},
        {99, 0x9208, U16(12), &P::LightSourceText, "Tageslicht-Leuchtstoffröhre (D 5700-7100 K)"},
        {99, 0x9208, U16(16), &P::LightSourceText, "Warmweiß-Leuchtstoffröhre (L 2600-3250 K)"},
        {99, 0x9208, U16(17), &P::LightSourceText, "Normlicht A"},
        {99, 0x9208, U16(21), &P::LightSourceText, "D65"},
        {99, 0x9208, U16(23), &P::LightSourceText, "D50"},
        {99, 0x9208, U16(24), &P::LightSourceText, "ISO-Studio-Kunstlicht"},
        {99, 0x9208, U16(25), &P::LightSourceText, "(unbekannt)"},
        {99, 0x9208, U16(255), &P::LightSourceText, "Andere Lichtquelle"},
        {99, 0x9209, U16(0), &P::FlashText, "Nicht verwendet"},
        {99, 0x9209, U16(1), &P::FlashText, "Verwendet"},
        {0, 0x0112, U16(1), &P::OrientationText, "Normal"},
        {0, 0x0112, U16(2), &P::OrientationText, "Horizontal gespiegelt"},
        {0, 0x0112, U16(3), &P::OrientationText, "Um 180° gedreht"},
        {0, 0x0112, U16(4), &P::OrientationText, "Vertikal gespiegelt"},
        {0, 0x0112, U16(5), &P::OrientationText,
         "Horizontal gespiegelt, um 270° im Uhrzeigersinn gedreht"},
        {0, 0x0112, U16(6), &P::OrientationText, "Um 90° im Uhrzeigersinn gedreht"},
        {0, 0x0112, U16(7), &P::OrientationText,
         "Horizontal gespiegelt, um 90° im Uhrzeigersinn gedreht"},
        {0, 0x0112, U16(8), &P::OrientationText, "Um 270° im Uhrzeigersinn gedreht"},
        {0, 0x0112, U16(0), &P::OrientationText, "(unbekannt)"},
        {0, 0x0112, U16(9), &P::OrientationText, "(unbekannt)"},
        // A LONG or a BYTE as some programs write them; other lengths hold no code.
        {0, 0x0112, U32(6), &P::OrientationText, "Um 90° im Uhrzeigersinn gedreht"},
        {0, 0x0112, "\x03", &P::OrientationText, "Um 180° gedreht"},
        {0, 0x0112, "\x06\x00\x00"s, &P::OrientationText, "(unbekannt)"},
        {0, 0x0112, U32(0xFFFFFFFF), &P::OrientationText, "(unbekannt)"},
        {99, 0xA403, U16(0), &P::WhiteBalanceText, "Automatisch"},
        {99, 0xA403, U16(1), &P::WhiteBalanceText, "Manuell"},
        {99, 0xA403, U16(2), &P::WhiteBalanceText, "(unbekannt)"},
    });
    // The stored codes go with the texts.
    ExpectAll<std::optional<std::int32_t>>({
        {0, 0x0112, U16(6), &P::Orientation, 6},
        {0, 0x0112, U16(0), &P::Orientation, 0},
        {99, 0xA403, U16(1), &P::WhiteBalance, 1},
        {99, 0xA403, "", &P::WhiteBalance, std::nullopt},
        {0, 0x0112, U32(0x80000001), &P::Orientation, std::nullopt},
    });
}

// Bit 0 says that the flash fired, bits 1 and 2 tell of the return light, bits 3 and 4 hold the
// mode, bit 5 means no flash and bit 6 red-eye reduction. 89 is 64 + 16 + 8 + 1: red-eye
// reduction, mode 3 (automatic) and fired. 13 is 8 + 4 + 1: mode 1 (on), return bits 2 (not
// detected) and fired.
TEST_F(InterpretTagTest, FlashCodesAreDescribedFromTheirBits) {
    // Bit 5 outweighs the rest, so 127, with all seven bits set, only says that there is no flash.
    // With mode 0 the text has no part for the mode, as for 65, which begins with "ausgelöst".
    ExpectAll<std::string>({
        {99, 0x9209, U16(16), &P::FlashText, "Blitz aus, nicht ausgelöst"},
        {99, 0x9209, U16(24), &P::FlashText, "Automatik, nicht ausgelöst"},
        {99, 0x9209, U16(25), &P::FlashText, "Automatik, ausgelöst"},
        {99, 0x9209, U16(89), &P::FlashText, "Automatik, ausgelöst, Rote-Augen-Reduktion"},
        {99, 0x9209, U16(32), &P::FlashText, "Kein Blitz vorhanden"},
        {99, 0x9209, U16(9), &P::FlashText, "Blitz an, ausgelöst"},
        {99, 0x9209, U16(15), &P::FlashText, "Blitz an, ausgelöst, Reflexion erkannt"},
        {99, 0x9209, U16(13), &P::FlashText, "Blitz an, ausgelöst, Reflexion nicht erkannt"},
        {99, 0x9209, U16(3), &P::FlashText, "ausgelöst"},  // return bits 1: no part
        {99, 0x9209, U16(65), &P::FlashText, "ausgelöst, Rote-Augen-Reduktion"},
        {99, 0x9209, U16(127), &P::FlashText, "Kein Blitz vorhanden"},
        {99, 0x9209, U16(0x5F), &P::FlashText,
         "Automatik, ausgelöst, Reflexion erkannt, Rote-Augen-Reduktion"},
        // Fired, with the return light not detected and detected.
        {99, 0x9209, U16(5), &P::FlashText, "ausgelöst, Reflexion nicht erkannt"},
        {99, 0x9209, U16(7), &P::FlashText, "ausgelöst, Reflexion erkannt"},
        // 128 and more are unknown.
        {99, 0x9209, U16(128), &P::FlashText, "(unbekannt)"},
        {99, 0x9209, U16(0xFFFF), &P::FlashText, "(unbekannt)"},
    });
    // Each part of the text is looked up under its own key and the parts are then joined, so two
    // entries are enough to translate code 25, which is mode 3 and fired.
    LangTable["main|subifdflashmodeauto"] = "Auto";
    LangTable["main|subifdflashfired"] = "fired";
    InterpretTag(99, 0x9209, U16(25));
    EXPECT_EQ(PicInfo.FlashText, "Auto, fired");
}

// A language file of before keeps its texts; the keys of the mended codes' former texts are
// no longer asked for, so that its old wrong words stay out of the report.
TEST_F(InterpretTagTest, OldLanguageFilesShowTheMendedCodesRightly) {
    // This key and the next one hold whole sentences for single codes. Code 7 must not show "Used
    // and fired"; its text is put together from the two keys after them.
    LangTable["main|subifdflashusednorel"] = "Used but not fired";
    LangTable["main|subifdflashusedrel"] = "Used and fired";
    LangTable["main|subifdflashfired"] = "fired";
    LangTable["main|subifdflashreturnyes"] = "return detected";
    // The table holds both an "auto" and an "unknown" text for the light source, and code 0 has to
    // take the second. The exposure program is set up in the same way below.
    LangTable["main|subifdlightsourceauto"] = "Automatic";
    LangTable["main|subifdlightsourceflash"] = "Flash";
    LangTable["main|subifdlightsourceunknown"] = "(unknown)";
    LangTable["main|ifd0expprgauto"] = "Automatic control";
    LangTable["main|ifd0expprgunknown"] = "(unknown)";
    LangTable["main|subifdmeteringcenter"] = "Centre-weighted";
    LangTable["main|subifdmeteringunknown"] = "(unknown)";
    // A key missing from the table falls back to the German default on its own, so one report can
    // mix two languages, as light source 10 does here.
    ExpectAll<std::string>({
        {99, 0x9209, U16(7), &P::FlashText, "fired, return detected"},
        {99, 0x9208, U16(0), &P::LightSourceText, "(unknown)"},
        {99, 0x9208, U16(4), &P::LightSourceText, "Flash"},
        {99, 0x9208, U16(10), &P::LightSourceText, "Bewölkt"},  // a new key, not in the file
        {99, 0x8822, U16(0), &P::ExposureProgramText, "(unknown)"},
        {99, 0x9207, U16(0), &P::MeteringText, "(unknown)"},
        {99, 0x9207, U16(2), &P::MeteringText, "Centre-weighted"},
    });
}

// The exposure bias is rounded to one decimal before its sign is chosen: -4/6 gives "-0,7", but
// -1/100 rounds to zero and shows as "0", without a sign. Whole numbers lose their decimal.
TEST_F(InterpretTagTest, SettingsPhotographersLookFor) {
    ExpectAll<std::string>({
        {0, 0x013B, " Erika Mustermann \0"s, &P::Artist, "Erika Mustermann"},
        {99, 0x9204, SRat(2, 3), &P::ExposureBiasText, "+0,7"},
        {99, 0x9204, SRat(-1, 3), &P::ExposureBiasText, "-0,3"},
        {99, 0x9204, SRat(-4, 6), &P::ExposureBiasText, "-0,7"},
        {99, 0x9204, SRat(1, 1), &P::ExposureBiasText, "+1"},
        {99, 0x9204, SRat(-20, 10), &P::ExposureBiasText, "-2"},
        {99, 0x9204, SRat(0, 3), &P::ExposureBiasText, "0"},
        {99, 0x9204, SRat(1, 100), &P::ExposureBiasText, "0"},
        {99, 0x9204, SRat(-1, 100), &P::ExposureBiasText, "0"},
        {99, 0x9204, SRat(1, 0), &P::ExposureBiasText, ""},
        // Too short a value gives no line rather than an unreadable report.
        {99, 0x9204, U16(1), &P::ExposureBiasText, ""},
    });
    // The number beside the text is not rounded. An empty optional tells a fraction without a
    // value, 1/0, from a real zero, 0/3.
    ExpectAll<std::optional<double>>({
        {99, 0x9204, SRat(2, 3), &P::ExposureBias, 2.0 / 3},
        {99, 0x9204, SRat(0, 3), &P::ExposureBias, 0.0},
        {99, 0x9204, SRat(1, 0), &P::ExposureBias, std::nullopt},
    });
    // Two or four bytes are read as one number. U16(28) + U16(0) has the same four bytes as
    // U32(28), so it gives 28 too. Three bytes, or a number too large for a signed 32-bit field,
    // give 0.
    ExpectAll<std::int32_t>({
        {99, 0xA405, U16(28), &P::FocalLength35mm, 28},
        {99, 0xA405, U32(28), &P::FocalLength35mm, 28},
        {99, 0xA405, U16(28) + U16(0), &P::FocalLength35mm, 28},
        {99, 0xA405, "\x1C\x00\x00"s, &P::FocalLength35mm, 0},
        {99, 0xA405, U32(0x80000000), &P::FocalLength35mm, 0},
    });

    // The text is made when the entry is interpreted, so new separators count only for calls that
    // follow.
    SetReportNumberSeparators({".", ","});
    InterpretTag(99, 0x9204, SRat(7, 10));
    EXPECT_EQ(PicInfo.ExposureBiasText, "+0.7");
}

// The profile's description wins whether it comes before or after the ColorSpace code; a profile
// that cannot be described leaves the field to the code. An uncalibrated code is refined to Adobe
// RGB by the index "R03", but only when that index stands in the interoperability directory.
TEST_F(InterpretTagTest, TheProfileOfATiffDirectoryIsShownBeforeTheExifColourSpace) {
    const std::string profile = fixture::ColourProfile(fixture::TextDescription("ProPhoto RGB"));
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, std::string>> entries;  // kind, tag, value
        // The text is in the report's language and the other name is not: an uncalibrated picture
        // has "nicht kalibriert" here and "Uncalibrated" there.
        std::string text;
        std::string jsonName;
    };
    const Case cases[] = {
        {"ColorSpace alone", {{99, 0xA001, U16(1)}}, "sRGB", "sRGB"},
        {"the profile first", {{0, 0x8773, profile}, {99, 0xA001, U16(0xFFFF)}}, "ProPhoto RGB",
         "ProPhoto RGB"},
        {"the profile later", {{99, 0xA001, U16(1)}, {0, 0x8773, profile}}, "ProPhoto RGB",
         "ProPhoto RGB"},
        {"a profile without description", {{0, 0x8773, "junk"}, {99, 0xA001, U16(2)}},
         "Adobe RGB", "Adobe RGB"},
        {"the index after the code",
         {{99, 0xA001, U16(0xFFFF)}, {kInteropDirectory, 0x0001, "R03\0"s}}, "Adobe RGB",
         "Adobe RGB"},
        {"the index of another directory", {{99, 0xA001, U16(0xFFFF)}, {99, 0x0001, "R03\0"s}},
         "nicht kalibriert", "Uncalibrated"},
        {"a code of no single number", {{99, 0xA001, U16(1) + U16(1)}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPictureInfo();
        // The entries of a case go into one record one after the other, so it is cleared per case
        // and not per entry.
        for (const auto& [kind, tag, value] : c.entries) InterpretTag(kind, tag, value);
        EXPECT_EQ(PicInfo.ColorSpaceText, c.text);
        EXPECT_EQ(PicInfo.ColorSpaceName, c.jsonName);
    }
}

// A lens name that is empty after trimming counts as missing, so two spaces in the Exif entry do
// not keep Canon's name out. The field shows one name at a time, whichever entry was read last.
TEST_F(InterpretTagTest, TheExifLensIsShownElseCanonsInWhicheverOrderTheyCome) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> entries;  // kind, value
        std::string shown;
    };
    const Case cases[] = {
        {"Exif only", {{99, "EF-S18-55mm f/3.5-5.6 IS\0"s}}, "EF-S18-55mm f/3.5-5.6 IS"},
        {"Canon only", {{98, "EF50mm f/1.8 II\0"s}}, "EF50mm f/1.8 II"},
        {"Exif first", {{99, "EF 24-70mm"}, {98, "other"}}, "EF 24-70mm"},
        {"Canon first", {{98, "other"}, {99, "EF 24-70mm"}}, "EF 24-70mm"},
        {"empty Exif lens", {{99, "  \0"s}, {98, "EF50mm"}}, "EF50mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPictureInfo();
        for (const auto& [kind, value] : c.entries) {
            // The same item has a different tag in each directory, so the tag follows from the
            // kind.
            InterpretTag(kind, kind == 99 ? 0xA434 : 0x0095, value);
        }
        EXPECT_EQ(PicInfo.LensModel, c.shown);
    }
}

// Apertures are the base raised to the APEX value. With 1.4142 the value 5 gives 5.65658, while
// the true root of 2 would give 5.65685, a difference far above the tolerance of 1e-12. A zero
// denominator counts as the value 0, and any base to the power of 0 is 1.
TEST_F(InterpretTagTest, ExifNumbers) {
    ExpectAll<double>({
        {99, 0x829D, Rat(28, 10), &P::FNumber, 2.8},
        {99, 0x829D, Rat(28, 0), &P::FNumber, 0},
        {99, 0x9102, Rat(5, 2), &P::CompressedBpp, 2.5},
        {99, 0x9206, Rat(37, 10), &P::SubjectDistance, 3.7},
        // The aperture base is 1.4142 exactly.
        {99, 0x9202, Rat(5, 1), &P::Aperture, 5.656583007232979},
        {99, 0x9202, Rat(4, 1), &P::Aperture, 3.9998465614714886},
        {99, 0x9202, Rat(4, 0), &P::Aperture, 1},
        {99, 0x9205, Rat(3, 1), &P::MaxAperture, 2.8283457512879995},
        // Focal lengths as they are; the report shows one decimal.
        {99, 0x920A, Rat(50, 1), &P::FocalLength, 50},
        {99, 0x920A, Rat(58, 10), &P::FocalLength, 5.8},
        {99, 0x920A, Rat(83, 20), &P::FocalLength, 4.15},
        {99, 0x920A, Rat(1, 2), &P::FocalLength, 0.5},
        {99, 0x920A, Rat(0, 5), &P::FocalLength, 0},
        {99, 0x920A, Rat(5, 0), &P::FocalLength, 0},
        {99, 0x920A, Rat(4294967295u, 1), &P::FocalLength, 4294967295.0},
    });
    // Two ISO numbers in one entry give 0 and not the first of them. The width 0xF000 has its top
    // bit set and must come out as 61440; read as a signed 16-bit number it would be negative.
    ExpectAll<std::int32_t>({
        {99, 0x8827, U16(100), &P::IsoSpeed, 100},
        {99, 0x8827, U16(100) + U16(200), &P::IsoSpeed, 0},
        {99, 0xA002, U16(0xF000), &P::PixelWidth, 0xF000},
        {99, 0xA002, U32(0x12345678), &P::PixelWidth, 0x12345678},
        {99, 0xA003, U32(3000), &P::PixelHeight, 3000},
    });
}

// One GPS directory's entries in the order given, and what the record holds afterwards.
struct GpsCase {
    const char* name;
    // A list and not a map, because the order counts and a tag may come twice, as when a reference
    // is corrected or a broken value follows a good one.
    std::vector<std::pair<int, std::string>> entries;  // tag, value
    // A number and its text come and go together: where one of these optionals is empty, the text
    // after it is empty as well.
    std::optional<double> latitude;
    std::string latitudeText;
    std::optional<double> longitude;
    std::string longitudeText;
    std::optional<double> altitude;
    std::string altitudeText;
};

// Degrees, minutes and seconds as three fractions, with the seconds in tenths: 48° 8' 23.4". These
// strings must stand above the table of cases, because globals of one file are initialised from
// top to bottom and the table copies them.
const std::string k48_8_23_4 = Rats({{48, 1}, {8, 1}, {234, 10}});
// The other common form, with decimal minutes and zero seconds: 11° 34.30'.
const std::string k11_34_30 = Rats({{11, 1}, {3430, 100}, {0, 1}});
// 8 / 60 is 0.133333 and 23.4 / 3600 is 0.0065, together 48.139833. The divisor 60.0 matters,
// since 8 / 60 in integers would be 0.
constexpr double kMunichLatitude = 48 + 8 / 60.0 + 23.4 / 3600;
constexpr double kMunichLongitude = 11 + 34.3 / 60;

// Only "S" and "W" turn the sign, and they do so before or after the number is read; a lower-case
// "w" leaves the longitude in the east. The limits belong to the range: 179° 60' makes exactly 180
// and is kept, while 90° 0' 0.01" is dropped. For the altitude the reference 1 means below sea
// level. Its text is rounded to whole metres, 519.5 to "520", and a zero below sea level shows as
// "0", without a minus sign.
const GpsCase kGpsCases[] = {
    {"north and east", {{1, "N\0"s}, {2, k48_8_23_4}, {3, "E\0"s}, {4, k11_34_30}},
     kMunichLatitude, "48,139833° N", kMunichLongitude, "11,571667° O", {}, ""},
    {"south and west", {{1, "S\0"s}, {2, k48_8_23_4}, {3, "W\0"s}, {4, k11_34_30}},
     -kMunichLatitude, "48,139833° S", -kMunichLongitude, "11,571667° W", {}, ""},
    {"references after their numbers", {{2, k48_8_23_4}, {4, k11_34_30}, {1, "S"}, {3, "W"}},
     -kMunichLatitude, "48,139833° S", -kMunichLongitude, "11,571667° W", {}, ""},
    {"a later reference turns the sign back", {{1, "S"}, {2, k48_8_23_4}, {1, "N"}},
     kMunichLatitude, "48,139833° N", {}, "", {}, ""},
    {"no reference, or another letter",
     {{2, k48_8_23_4}, {3, "w"}, {4, k11_34_30}},
     kMunichLatitude, "48,139833° N", kMunichLongitude, "11,571667° O", {}, ""},
    {"the limits themselves", {{1, "S"}, {2, Rats({{90, 1}, {0, 1}, {0, 1}})},
                               {3, "W"}, {4, Rats({{179, 1}, {60, 1}, {0, 1}})}},
     -90.0, "90,000000° S", -180.0, "180,000000° W", {}, ""},
    {"beyond the limits", {{2, Rats({{90, 1}, {0, 1}, {1, 100}})},
                           {4, Rats({{180, 1}, {0, 1}, {1, 1}})}},
     {}, "", {}, "", {}, ""},
    {"the equator in the south", {{1, "S"}, {2, Rats({{0, 1}, {0, 1}, {0, 1}})}},
     0.0, "0,000000° S", {}, "", {}, ""},
    {"a zero denominator",
     {{2, Rats({{48, 1}, {8, 0}, {0, 1}})}, {4, Rats({{0, 0}, {0, 1}, {0, 1}})}},
     {}, "", {}, "", {}, ""},
    {"two or four rationals, or a text",
     {{2, Rats({{48, 1}, {8, 1}})}, {4, k11_34_30 + Rat(1, 1)}, {2, "48.1398"}},
     {}, "", {}, "", {}, ""},
    {"a broken later entry takes back the earlier one", {{2, k48_8_23_4}, {2, Rat(48, 1)}},
     {}, "", {}, "", {}, ""},
    {"altitude above sea level", {{5, "\0"s}, {6, Rat(5195, 10)}}, {}, "", {}, "", 519.5, "520"},
    {"altitude below sea level", {{6, Rat(5195, 10)}, {5, "\1"s}}, {}, "", {}, "", -519.5, "-520"},
    {"altitude of another reference", {{5, "\2"s}, {6, Rat(4, 10)}}, {}, "", {}, "", 0.4, "0"},
    {"altitude reference as a SHORT", {{5, U16(1)}, {6, Rat(12, 1)}}, {}, "", {}, "", -12.0, "-12"},
    {"altitude at sea level below it", {{5, "\1"s}, {6, Rat(0, 1)}}, {}, "", {}, "", 0.0, "0"},
    {"altitude with a zero denominator", {{6, Rat(12, 0)}}, {}, "", {}, "", {}, ""},
    {"altitude too short", {{6, U32(12)}}, {}, "", {}, "", {}, ""},
};

void ExpectNear(std::optional<double> actual, std::optional<double> expected) {
    // This must be an ASSERT: it leaves the function when only one side has a value, since reading
    // an empty optional below would be undefined. It returns from this helper alone, so the
    // calling test goes on with its other fields.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-12);
    }
}

TEST_F(InterpretTagTest, GpsPositionFromItsEntriesInAnyOrder) {
    for (const GpsCase& c : kGpsCases) {
        SCOPED_TRACE(c.name);
        ClearPictureInfo();
        // Every entry acts on what the earlier ones left in the record. A reference read last must
        // still reach a number already stored, and both its sign and its text have to follow.
        for (const auto& [tag, value] : c.entries) InterpretTag(kGps, tag, value);
        ExpectNear(PicInfo.GpsLatitude, c.latitude);
        EXPECT_EQ(PicInfo.GpsLatitudeText, c.latitudeText);
        ExpectNear(PicInfo.GpsLongitude, c.longitude);
        EXPECT_EQ(PicInfo.GpsLongitudeText, c.longitudeText);
        // The altitude is one division with no sums to add rounding errors, so it can be compared
        // exactly; 4 / 10 gives the same double as the literal 0.4.
        EXPECT_EQ(PicInfo.GpsAltitude, c.altitude);
        EXPECT_EQ(PicInfo.GpsAltitudeText, c.altitudeText);
    }
}

// The separators and the letter for a direction are looked up when the entry is read, so each is
// set before the call that needs it. Without the entry for east the German "O" would stand here.
TEST_F(InterpretTagTest, GpsTextsFollowTheLanguageAndTheSeparators) {
    SetReportNumberSeparators({".", ","});
    InterpretTag(kGps, 2, k48_8_23_4);
    EXPECT_EQ(PicInfo.GpsLatitudeText, "48.139833° N");
    LangTable["main|outgpseast"] = "E";
    InterpretTag(kGps, 4, k11_34_30);
    EXPECT_EQ(PicInfo.GpsLongitudeText, "11.571667° E");
}

TEST_F(InterpretTagTest, PixelSizeOfAnotherLengthLeavesTheFieldAsItWas) {
    // A value other than 0 is put in first; otherwise a call that wrongly stored 0 could not be
    // told from one that left the field alone.
    PicInfo.PixelWidth = 640;
    InterpretTag(99, 0xA002, "\x01\x02\x03");
    EXPECT_EQ(PicInfo.PixelWidth, 640);
}

// 1001234 is folder 100 and file 1234, shown as "100-1234". For 999 the folder is 0 and both parts
// are filled up with zeros, "000-0999"; the two letters behind the first four bytes are ignored.
// The serial bytes E6 32 61 21 make 0x216132E6, which is 560018150, and a leading zero brings it
// to ten digits. FF FF FF FF shows that the number is unsigned. The lens serial is the first five
// bytes as lower-case hex digits, so four bytes give none.
TEST_F(InterpretTagTest, MakerNoteItems) {
    ExpectAll<std::string>({
        {98, 0x0006, "IMG:EOS 20D JPEG\0"s, &P::ImageType, "IMG:EOS 20D JPEG"},
        {98, 0x0007, "Firmware 1.1.0 \0"s, &P::Firmware, "Firmware 1.1.0"},
        {98, 0x0009, "Erika Mustermann\0"s, &P::OwnerName, "Erika Mustermann"},
        // The folder times 10000 plus the file.
        {98, 0x0008, U32(1001234), &P::ImageNumber, "100-1234"},
        {98, 0x0008, U32(1000002), &P::ImageNumber, "100-0002"},
        {98, 0x0008, U32(999) + "xx", &P::ImageNumber, "000-0999"},
        {98, 0x0008, U32(0), &P::ImageNumber, ""},
        // Ten decimal digits, as on the camera.
        {98, 0x000C, "\xE6\x32\x61\x21", &P::SerialNumber, "0560018150"},
        {98, 0x000C, "\x78\x56\x34\x12", &P::SerialNumber, "0305419896"},
        {98, 0x000C, "\xFF\xFF\xFF\xFF", &P::SerialNumber, "4294967295"},
        {98, 0x000C, "\x01\x02\x03", &P::SerialNumber, ""},
        {98, 0x000C, "", &P::SerialNumber, ""},
        // The lens information begins with the lens's serial number.
        {98, 0x4019, "\x00\x00\x27\xCE\xD3\x01"s, &P::LensSerialNumber, "000027ced3"},
        {98, 0x4019, "\x00\x00\x27\xCE"s, &P::LensSerialNumber, ""},
    });
}

// The model decides how the same four bytes are written. For the D30 the number is 0x09311B93: its
// upper half stays hexadecimal, "0931", and the lower half, 0x1B93, becomes 7059 in five decimal
// digits, which makes "093107059". The two EOS-1D models fill up to six digits, so 0x149A gives
// "005274", while the 20D has the usual ten.
TEST_F(InterpretTagTest, CanonSerialNumbersFollowTheModel) {
    const struct { const char* model; std::string value; const char* serial; } cases[] = {
        {"Canon EOS D30", "\x93\x1B\x31\x09"s, "093107059"},
        {"Canon EOS-1D", "\x9A\x14\x00\x00"s, "005274"},
        {"Canon EOS-1D Mark III", "\x44\xA2\x07\x00"s, "500292"},
        {"Canon EOS 20D", "\x9A\x14\x00\x00"s, "0000005274"},
    };
    for (const auto& c : cases) {
        ClearPictureInfo();
        // The model has to be in the record before the serial number is read, because the form of
        // the text is chosen at that moment.
        PicInfo.Model = c.model;
        InterpretTag(98, 0x000C, c.value);
        EXPECT_EQ(PicInfo.SerialNumber, c.serial) << c.model;
    }
}

// Beside what the report shows, the record keeps each value as the file stores it.
TEST_F(InterpretTagTest, ValuesAreAlsoKeptAsStored) {
    // These fields keep what the shown ones lose: 1/72 stays as it is although the report turns it
    // over to 72, and an empty optional marks a zero denominator where the shown number is 0. The
    // comparison is exact, which works because 10/3000 and 1/300 are the same fraction and so
    // round to the same double.
    ExpectAll<std::optional<double>>({
        {0, 0x011A, Rat(1, 72), &P::XResolutionStored, 1 / 72.0},
        {0, 0x011B, Rat(720000, 10000), &P::YResolutionStored, 72.0},
        {0, 0x011A, Rat(72, 0), &P::XResolutionStored, std::nullopt},
        {99, 0x829A, Rat(10, 3000), &P::ExposureTimeStored, 1 / 300.0},
        {99, 0x829A, Rat(30, 1), &P::ExposureTimeStored, 30.0},
        {99, 0x829A, Rat(0, 0), &P::ExposureTimeStored, std::nullopt},
        {99, 0x829D, Rat(0, 10), &P::FNumberStored, 0.0},
        {99, 0x829D, Rat(28, 0), &P::FNumberStored, std::nullopt},
        {99, 0x9201, SRat(-5, 1), &P::ShutterSpeedApex, -5.0},
        {99, 0x9201, SRat(6906891, 1000000), &P::ShutterSpeedApex, 6.906891},
        {99, 0x9201, SRat(8, 0), &P::ShutterSpeedApex, std::nullopt},
        {99, 0x9202, Rat(5, 1), &P::ApertureApex, 5.0},
        {99, 0x9202, Rat(0, 1), &P::ApertureApex, 0.0},
        {99, 0x9205, Rat(3, 1), &P::MaxApertureApex, 3.0},
        {99, 0x9205, Rat(3, 0), &P::MaxApertureApex, std::nullopt},
        {99, 0x920A, Rat(105, 2), &P::FocalLengthStored, 52.5},
        {99, 0x920A, Rat(1, 2), &P::FocalLengthStored, 0.5},
        {99, 0x920A, Rat(4294967295u, 1), &P::FocalLengthStored, 4294967295.0},
        {99, 0x9206, Rat(0, 1), &P::SubjectDistanceStored, 0.0},
        {99, 0x9206, Rat(37, 10), &P::SubjectDistanceStored, 3.7},
    });
    // A code is kept even when no text knows it, such as exposure program 42, and code 0 is a
    // value and not an absence. One, two and four bytes can hold a code, so "\x19" is 25; three
    // bytes or none leave the optional empty, and so do two ISO numbers in one entry.
    ExpectAll<std::optional<std::int32_t>>({
        {0, 0x0128, U16(3), &P::ResolutionUnitCode, 3},
        {0, 0x0128, U32(2), &P::ResolutionUnitCode, 2},
        {0, 0x0128, "\x02\x00\x00"s, &P::ResolutionUnitCode, std::nullopt},
        {99, 0x8822, U16(0), &P::ExposureProgramCode, 0},
        {99, 0x8822, U16(42), &P::ExposureProgramCode, 42},
        {99, 0x9207, U16(255), &P::MeteringCode, 255},
        {99, 0x9208, U16(0), &P::LightSourceCode, 0},
        {99, 0x9209, U16(16), &P::FlashCode, 16},
        {99, 0x9209, "\x19"s, &P::FlashCode, 25},
        {99, 0x9209, "", &P::FlashCode, std::nullopt},
        {99, 0x8827, U16(0), &P::IsoSpeedStored, 0},
        {99, 0x8827, U16(6400), &P::IsoSpeedStored, 6400},
        {99, 0x8827, U16(100) + U16(100), &P::IsoSpeedStored, std::nullopt},
        {99, 0xA405, U16(0), &P::FocalLength35mmStored, 0},
        {99, 0xA405, U32(28), &P::FocalLength35mmStored, 28},
    });
    // These fields are unsigned, so 0x80000000 is kept here, although it is too large for a signed
    // 32-bit number.
    ExpectAll<std::optional<std::uint32_t>>({
        {99, 0xA002, U16(0), &P::PixelWidthStored, 0u},
        {99, 0xA002, U32(0x80000000), &P::PixelWidthStored, 0x80000000u},
        {99, 0xA003, U16(5464), &P::PixelHeightStored, 5464u},
        {99, 0xA003, "\x01\x02\x03"s, &P::PixelHeightStored, std::nullopt},
    });
    // A date as stored is cut at the NUL and is otherwise left alone: spaces at its ends stay,
    // although the shown date is trimmed, and a date made of blanks and colons is kept as it is.
    ExpectAll<std::string>({
        {0, 0x0132, "2004:05:16 14:23:01\0junk"s, &P::DateTimeModifiedStored,
         "2004:05:16 14:23:01"},
        {99, 0x9003, " 2004:05:16 14:23:01 ", &P::DateTimeOriginalStored, " 2004:05:16 14:23:01 "},
        {99, 0x9004, "    :  :     :  :  ", &P::DateTimeDigitizedStored, "    :  :     :  :  "},
    });
}

TEST_F(InterpretTagTest, ALaterEntryReplacesTheValueAsStoredToo) {
    InterpretTag(99, 0x829D, Rat(28, 10));
    // The broken fraction clears what the good one left. If the stored value stayed at 2.8 while
    // the shown one went to 0, the two would contradict each other.
    InterpretTag(99, 0x829D, Rat(28, 0));
    EXPECT_EQ(PicInfo.FNumber, 0);
    EXPECT_EQ(PicInfo.FNumberStored, std::nullopt);
    InterpretTag(99, 0x9209, U16(16));
    // Three numbers make six bytes, a length that holds no code, so the earlier 16 is taken back.
    InterpretTag(99, 0x9209, U16(1) + U16(1) + U16(1));
    EXPECT_EQ(PicInfo.FlashCode, std::nullopt);
    // As with the shown pixels, a value of another length leaves the stored ones as they were.
    InterpretTag(99, 0xA002, U16(640));
    // Pixel sizes are the exception to this replacing: a value of three bytes is ignored and the
    // 640 stays.
    InterpretTag(99, 0xA002, "\x01\x02\x03"s);
    EXPECT_EQ(PicInfo.PixelWidthStored, 640u);
}

// A fraction needs eight bytes and the image number four, so 7 and 2 are too short, and reading
// them has to raise ReadFailure. Not every tag acts like this: a short exposure bias gives no
// text, and a pixel size of an odd length is skipped.
TEST_F(InterpretTagTest, ValuesTooShortForTheirRuleFail) {
    const struct { int kind; int tag; std::size_t length; } cases[] = {
        {0, 0x011A, 7},  {0, 0x011B, 7},  {99, 0x829A, 7}, {99, 0x829D, 7}, {99, 0x9102, 7},
        {99, 0x9201, 7}, {99, 0x9202, 7}, {99, 0x9205, 7}, {99, 0x9206, 7}, {99, 0x920A, 0},
        {98, 0x0008, 2},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(InterpretTag(c.kind, c.tag, std::string(c.length, '\x01')), ReadFailure)
            << "tag 0x" << std::hex << c.tag;
    }
}

// Kind and tag together choose the rule, so a known tag in the wrong directory must do nothing.
// The kind is also checked before the length: the one-byte resolution in the thumbnail directory
// would raise ReadFailure in the first directory, but passes quietly here.
TEST_F(InterpretTagTest, EntriesOfOtherKindsAndUnknownTagsStoreNothing) {
    const struct { int kind; int tag; std::string value; } cases[] = {
        {0, 0x829A, Rat(1, 125)},        // an Exif tag in the first directory
        {99, 0x010F, "Canon"},           // a first-directory tag in the Exif directory
        {kThumbnail, 0x010F, "Canon"},
        {kThumbnail, 0x011A, "\x01"},    // too short, but not interpreted
        {kBehindExif, 0x829D, Rat(28, 10)},
        {0, 0x0008, U32(1001234)},       // a maker-note tag elsewhere
        {98, 0x010F, "Canon"},
        {0, 0x1234, "Canon"},
        {0, 0x0002, Rats({{48, 1}, {8, 1}, {0, 1}})},  // GPS tags elsewhere
        {99, 0x0006, Rat(100, 1)},
        {kGps, 0x0112, U16(6)},                       // and others in the GPS directory
        {kGps, 0x0007, Rats({{12, 1}, {0, 1}, {0, 1}})},
        {kThumbnail, 0x0112, U16(6)},
        {kThumbnail, 0x0201, U32(100)},               // the walk places thumbnails
    };
    for (const auto& c : cases) {
        InterpretTag(c.kind, c.tag, c.value);
        // The whole record is compared with a fresh one, so a value stored in any of the compared
        // fields is noticed. It is not cleared between the cases; once one case stores something,
        // the later ones fail too, and the first failure names the culprit.
        EXPECT_EQ(PicInfo, PictureInfo{}) << "kind " << c.kind << ", tag 0x" << std::hex << c.tag;
    }
}

TEST_F(InterpretTagTest, FixedWordingsComeFromTheLanguageTable) {
    LangTable["main|ifd0resunitdpc"] = "dots per centimetre";
    // The placeholders stand for day, month, year and time in that order, so a language can
    // arrange them freely: here $s3$ puts 2004 first. The Exif date read below uses this template
    // although the key names the first directory.
    LangTable["main|ifd0datetime"] = "$s3$-$s2$-$s1$ $s4$";
    InterpretTag(0, 0x0128, U16(3));
    InterpretTag(99, 0x9003, "2004:05:16 14:23:01");
    EXPECT_EQ(PicInfo.ResolutionUnitText, "dots per centimetre");
    EXPECT_EQ(PicInfo.DateTimeOriginal, "2004-05-16 14:23:01");
}

}  // namespace

// The description of ICC profiles of both versions, and profiles that lie about their sizes.
#include "metadata/icc_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/colour_profile_files.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// The version 2 cases pair an ASCII text with an optional Unicode one; the Unicode text wins where
// the ASCII one is empty or holds bytes beyond ASCII. In version 4 an English record is taken
// wherever it stands, "enGB" as well as "enUS", and the first record when none is English.
TEST(IccProfileDescription, TheDescriptionOfEitherVersion) {
    struct Case {
        const char* name;
        std::string profile;
        std::string description;
    };
    const Case cases[] = {
        {"version 2", ColourProfile(TextDescription("sRGB IEC61966-2.1", "sRGB IEC61966-2.1")),
         "sRGB IEC61966-2.1"},
        {"version 2 without Unicode text", ColourProfile(TextDescription("Adobe RGB (1998)")),
         "Adobe RGB (1998)"},
        {"version 2, the ASCII text empty", ColourProfile(TextDescription("", "Écran ∑")),
         "Écran ∑"},
        // A Mac Roman é (0x8E) among the ASCII letters: the Unicode text says what is meant.
        {"version 2, letters of a code page",
         ColourProfile(TextDescription("Profil RVB lin\x8E" "aire", "Profil RVB linéaire")),
         "Profil RVB linéaire"},
        {"version 4, English first",
         ColourProfile(MultiLanguageText({{"enUS", "Display P3"}, {"deDE", "Anzeige P3"}}), 4),
         "Display P3"},
        {"version 4, English later",
         ColourProfile(MultiLanguageText({{"deDE", "Anzeige P3"}, {"enGB", "Display P3"}}), 4),
         "Display P3"},
        {"version 4 without English",
         ColourProfile(MultiLanguageText({{"frFR", "Écran"}, {"deDE", "Anzeige"}}), 4), "Écran"},
        {"version 4, a character beyond the BMP",
         ColourProfile(MultiLanguageText({{"enUS", "P3 \U0001F4F7"}}), 4), "P3 \U0001F4F7"},
        {"a plain text tag", ColourProfile("text\0\0\0\0Wide Gamut RGB\0"s), "Wide Gamut RGB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IccProfileDescription(c.profile), c.description);
    }
}

TEST(IccProfileDescription, LoneSurrogatesBecomeReplacementCharacters) {
    std::string data = MultiLanguageText({{"enUS", "abcd"}});
    // The text ends the data and each of its four letters takes two bytes of big-endian UTF-16, so
    // it begins eight bytes before the end: "a" at `text`, "d" at `text + 6`.
    const std::size_t text = data.size() - 8;
    data.replace(text, 2, "\xD8\x3D"s);     // a high surrogate before "b"
    // The `s` suffix keeps the zero byte; a plain literal would end at it and put one byte in
    // place of two.
    data.replace(text + 6, 2, "\xDC\x00"s);  // a low one alone at the end
    EXPECT_EQ(IccProfileDescription(ColourProfile(data, 4)), "\uFFFDbc\uFFFD");
}

// The bytes with the four at `at` replaced by a big-endian number.
std::string With32(std::string bytes, std::size_t at, std::uint32_t number) {
    // The highest byte goes first, with shifts of 24, 16, 8 and 0. `bytes` is a copy, so one good
    // profile serves many cases.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(number >> (24 - 8 * i));
    return bytes;
}

TEST(IccProfileDescription, SizesThatDoNotFitGiveNoDescription) {
    const std::string v2 = ColourProfile(TextDescription("sRGB"));
    const std::string v4 = ColourProfile(MultiLanguageText({{"enUS", "P3"}}), 4);
    // An entry holds signature, offset and size in four bytes each, so +4 below changes the offset
    // and +8 the size.
    const std::size_t descEntry = 128 + 4 + 12;  // the second entry of the tag table
    // The description has to be the last thing in the profile for this difference to be its start.
    const std::size_t descAt = v2.size() - TextDescription("sRGB").size();
    const std::size_t v4DescAt = v4.size() - MultiLanguageText({{"enUS", "P3"}}).size();
    struct Case {
        const char* name;
        std::string profile;
    };
    // Each case spoils one number of a good profile. An offset of 0xFFFFFFF0 plus a size above 16
    // would wrap round in 32 bits and seem to fit.
    const Case cases[] = {
        {"too short for a tag table", v2.substr(0, 130)},
        {"a tag count beyond the profile", With32(v2, 128, 0xFFFFFFFF)},
        {"a tag beyond the profile", With32(v2, descEntry + 4, 0xFFFFFFF0)},
        {"a tag longer than the profile", With32(v2, descEntry + 8, 0x7FFFFFFF)},
        {"an ASCII count beyond the tag", With32(v2, descAt + 8, 0xFFFFFFFF)},
        {"a record count beyond the tag", With32(v4, v4DescAt + 8, 0x10000000)},
        {"a record length below a record's", With32(v4, v4DescAt + 12, 4)},
        {"a record's text beyond the tag", With32(v4, v4DescAt + 16 + 8, 0xFFFFFFFF)},
        {"no description tag", With32(v2, descEntry, 0x64657363 + 1)},
        {"another type", ColourProfile("XYZ \0\0\0\0"s)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IccProfileDescription(c.profile), "");
    }
}

}  // namespace

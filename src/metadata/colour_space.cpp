/*
 * Chooses the colour space by rank: a profile description beats the Exif code, and the
 * interoperability index is asked only when that code is 0xFFFF. Show writes the text and the name
 * together, so the two always come from the same choice.
 */
#include "metadata/colour_space.h"

#include <cstdint>
#include <string>

#include "language/lang_table.h"
#include "metadata/picture_info.h"

namespace {

constexpr std::int32_t kUncalibrated = 0xFFFF;
constexpr std::string_view kAdobeRgb = "Adobe RGB";
// The interoperability index of a photo in the Adobe RGB space of the camera file system's
// option file.
constexpr std::string_view kAdobeRgbIndex = "R03";

struct NamedSpace {
    std::int32_t code;
    std::string_view name;
};

constexpr NamedSpace kNamedSpaces[] = {
    {1, "sRGB"},
    {2, kAdobeRgb},
    {0xFFFD, "Wide Gamut RGB"},
};

void Show(std::string text, std::string_view name) {
    PicInfo.ColorSpaceText = std::move(text);
    PicInfo.ColorSpaceName = std::string(name);
}

}  // namespace

void ShowColourSpace() {
    if (!PicInfo.ColourProfileDescription.empty()) {
        Show(PicInfo.ColourProfileDescription, PicInfo.ColourProfileDescription);
        return;
    }
    // Cleared first, so that a missing or unlisted code leaves both empty instead of keeping
    // earlier values.
    Show({}, {});
    if (!PicInfo.ColorSpaceCode) return;
    const std::int32_t code = *PicInfo.ColorSpaceCode;
    if (code == kUncalibrated) {
        if (PicInfo.InteropIndex == kAdobeRgbIndex) {
            Show(std::string(kAdobeRgb), kAdobeRgb);
        } else {
            // Only the text follows the language; the name stays the same in all of them.
            Show(GetLangText("Main|OutColorSpaceUncalibrated", "nicht kalibriert", {}),
                 "Uncalibrated");
        }
        return;
    }
    for (const NamedSpace& space : kNamedSpaces) {
        if (space.code == code) Show(std::string(space.name), space.name);
    }
}

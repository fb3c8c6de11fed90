// The colour space a photo is shown in, from its colour profile or its Exif entries.
#pragma once

// Sets PicInfo.ColorSpaceText and ColorSpaceName from what PicInfo holds: the profile's
// description when there is one; else the Exif ColorSpace code 1 as "sRGB", 2 as "Adobe RGB",
// 0xFFFD as "Wide Gamut RGB", 0xFFFF as "Adobe RGB" with the interoperability index "R03"
// and otherwise as uncalibrated (in the language's words; "Uncalibrated" in the JSON record).
// Both empty for other codes.
void ShowColourSpace();

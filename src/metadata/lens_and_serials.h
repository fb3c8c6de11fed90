// The lens and the serial numbers that the report shows, from the Exif directory or, where it
// has none, from the maker note or the XMP data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/clean_text.h"
#include "metadata/picture_info.h"

using LensRange = std::array<std::optional<double>, 4>;

// The four rationals of a lens's focal lengths and f-numbers (Exif tag 0xA432, Nikon's
// 0x0084); nothing unless the value holds four.
std::optional<LensRange> LensRangeOf(std::string_view value);
// "18-55mm f/3.5-5.6", "50mm f/1.8"; an f-number of 0 or none leaves the " f/..." part out,
// and a range without its shortest focal length gives the empty text.
std::string LensRangeText(const LensRange& range);

// The lens shown: the Exif LensModel, else the maker note's lens text, else the XMP data's,
// else the Exif lens range (0xA432), else the maker note's.
void ShowLens();
// The body's and the lens's serial number shown: the Exif ones, else the maker note's, else
// the XMP data's.
void ShowSerialNumbers();

template <auto Field>
void StoreLensText(std::string_view value) {
    AssignCleanText(PicInfo.*Field, value);
    ShowLens();
}

template <auto Field>
void StoreLensRange(std::string_view value) {
    if (const std::optional<LensRange> range = LensRangeOf(value)) {
        PicInfo.*Field = *range;
        ShowLens();
    }
}

template <auto Field>
void StoreSerialText(std::string_view value) {
    AssignCleanText(PicInfo.*Field, value);
    ShowSerialNumbers();
}

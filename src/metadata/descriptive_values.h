// What a photo manager or its photographer says of a photo: title, caption, keywords, who
// made it, where it was taken, its rating; and the camera's serial numbers and lens, which
// photo managers keep in XMP when they leave the maker note out of an exported photo. Read
// from XMP and IPTC data.
#pragma once

#include <optional>
#include <string>
#include <vector>

// An empty text or list, or an empty rating, means that the source did not supply the item.
struct DescriptiveValues {
    std::string Title;
    std::string Headline;
    std::string Caption;
    std::vector<std::string> Keywords;
    std::vector<std::string> Creators;
    std::string Rights;
    std::string City;
    std::string State;
    std::string Country;
    std::string Location;             // the place inside the city
    std::optional<double> Rating;     // -1 (rejected) to 5 stars
    std::string Label;                // a colour label's name
    std::string BodySerialNumber;
    std::string LensName;
    std::string LensSerialNumber;

    bool operator==(const DescriptiveValues&) const = default;
};

// Every item that `over` supplies replaces the one in `base`; the others stay.
void OverlayValues(DescriptiveValues& base, const DescriptiveValues& over);

#include "app/windows/map_link.h"

#include "common/number_format.h"

namespace {

// The report's rounding, with the point of a web address rather than the locale's separator.
std::string DegreesText(double degrees) {
    return FormatNumber(degrees, NumberPattern::SixDecimals, NumberSeparators{".", ""});
}

}  // namespace

std::optional<std::string> MapAddress(const PictureInfo& info) {
    if (!info.GpsLatitude || !info.GpsLongitude) return std::nullopt;
    const std::string latitude = DegreesText(*info.GpsLatitude);
    const std::string longitude = DegreesText(*info.GpsLongitude);
    return "https://www.openstreetmap.org/?mlat=" + latitude + "&mlon=" + longitude + "#map=16/" +
           latitude + "/" + longitude;
}

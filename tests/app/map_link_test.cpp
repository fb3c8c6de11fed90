/*
 * Checks the map address built from a PictureInfo's position. The address names the position
 * twice, for the marker and for the map's centre, and there is none unless both coordinates are
 * set.
 */
#include "app/windows/map_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/number_format.h"

namespace {

// Zero is a position like any other, and 0.0000004 comes out as 0.000000, not in exponent form.
TEST(MapAddress, GivesSignedDegreesWithAPointAndSixDecimals) {
    // A German locale's separators must not reach the address.
    const NumberSeparators user = ReportNumberSeparators();
    SetReportNumberSeparators({",", "."});
    const struct {
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::optional<std::string> address;
    } cases[] = {
        {48.1398333, 11.5663889,
         "https://www.openstreetmap.org/?mlat=48.139833&mlon=11.566389#map=16/48.139833/11.566389"},
        {-33.8567844, -151.2152967,
         "https://www.openstreetmap.org/?mlat=-33.856784&mlon=-151.215297"
         "#map=16/-33.856784/-151.215297"},
        {0.0, 180.0,
         "https://www.openstreetmap.org/?mlat=0.000000&mlon=180.000000#map=16/0.000000/180.000000"},
        {-90.0, 0.0000004,
         "https://www.openstreetmap.org/?mlat=-90.000000&mlon=0.000000#map=16/-90.000000/0.000000"},
        {48.1, std::nullopt, std::nullopt},
        {std::nullopt, 11.5, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.value_or("none"));
        PictureInfo info;
        info.GpsLatitude = c.latitude;
        info.GpsLongitude = c.longitude;
        EXPECT_EQ(MapAddress(info), c.address);
    }
    // The separators are global. The checks above do not end the test when they fail, so this line
    // is still reached.
    SetReportNumberSeparators(user);
}

}  // namespace

#include "metadata/gps_position.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/number_format.h"
#include "common/text_helpers.h"
#include "metadata/picture_info.h"
#include "metadata/value_decoding.h"
#include "metadata/value_lists.h"

namespace {

constexpr std::size_t kRationalSize = 8;

// One item of the position: its reference flag, its signed number and its text.
struct GpsItem {
    bool PictureInfo::*negative;
    std::optional<double> PictureInfo::*number;
    std::string PictureInfo::*text;
    bool (*isNegative)(std::string_view reference);
    std::optional<double> (*magnitude)(std::string_view value);
    std::string (*show)(double magnitude, bool negative);
};

// Three rationals d, m, s as d + m/60 + s/3600, when every denominator is non-zero and the
// sum is at most `Limit`.
template <int Limit>
std::optional<double> Degrees(std::string_view value) {
    if (value.size() != 3 * kRationalSize) return std::nullopt;
    double degrees = 0;
    double unit = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> part =
            RationalQuotient(value.substr(i * kRationalSize, kRationalSize));
        if (!part) return std::nullopt;
        degrees += *part / unit;
        unit *= 60;
    }
    if (degrees > Limit) return std::nullopt;
    return degrees;
}

std::optional<double> Metres(std::string_view value) {
    if (value.size() < kRationalSize) return std::nullopt;
    return RationalQuotient(value);
}

// The reference's clean text is this one letter.
template <char Letter>
bool ReferenceIs(std::string_view reference) {
    const std::string_view letter = TrimSpaces(CutAtNul(reference));
    return letter.size() == 1 && letter.front() == Letter;
}

bool BelowSeaLevel(std::string_view reference) { return SingleUnsignedValue(reference) == 1u; }

// 48.139833° N: six decimals, then the hemisphere.
template <const ValueName& Positive, const ValueName& Negative>
std::string DegreesText(double magnitude, bool negative) {
    return FormatNumber(magnitude, NumberPattern::SixDecimals) + "\u00B0 " +
           NameText(negative ? Negative : Positive);
}

// Whole metres, halves away from zero.
std::string MetresText(double magnitude, bool negative) {
    return FormatNumber(negative ? -magnitude : magnitude, NumberPattern::Whole);
}

constexpr ValueName kNorth = {"Main|OutGPSNorth", "N"};
constexpr ValueName kSouth = {"Main|OutGPSSouth", "S"};
constexpr ValueName kEast = {"Main|OutGPSEast", "O"};
constexpr ValueName kWest = {"Main|OutGPSWest", "W"};

using P = PictureInfo;

constexpr GpsItem kLatitude = {&P::GpsSouth, &P::GpsLatitude, &P::GpsLatitudeText,
                               ReferenceIs<'S'>, Degrees<90>, DegreesText<kNorth, kSouth>};
constexpr GpsItem kLongitude = {&P::GpsWest, &P::GpsLongitude, &P::GpsLongitudeText,
                                ReferenceIs<'W'>, Degrees<180>, DegreesText<kEast, kWest>};
constexpr GpsItem kAltitude = {&P::GpsBelowSeaLevel, &P::GpsAltitude, &P::GpsAltitudeText,
                               BelowSeaLevel, Metres, MetresText};

// Gives the item's number the sign of its reference and writes its text.
void Update(const GpsItem& item, double magnitude) {
    const bool negative = PicInfo.*item.negative;
    PicInfo.*item.number = negative && magnitude > 0 ? -magnitude : magnitude;
    PicInfo.*item.text = item.show(magnitude, negative);
}

template <const GpsItem& Item>
void StoreReference(std::string_view value) {
    PicInfo.*Item.negative = Item.isNegative(value);
    if (const std::optional<double> number = PicInfo.*Item.number) Update(Item, std::fabs(*number));
}

// A value that gives no number takes back what an earlier entry stored.
template <const GpsItem& Item>
void StoreNumber(std::string_view value) {
    if (const std::optional<double> magnitude = Item.magnitude(value)) {
        Update(Item, *magnitude);
    } else {
        (PicInfo.*Item.number).reset();
        (PicInfo.*Item.text).clear();
    }
}

}  // namespace

void StoreGpsLatitudeRef(std::string_view value) { StoreReference<kLatitude>(value); }
void StoreGpsLatitude(std::string_view value) { StoreNumber<kLatitude>(value); }
void StoreGpsLongitudeRef(std::string_view value) { StoreReference<kLongitude>(value); }
void StoreGpsLongitude(std::string_view value) { StoreNumber<kLongitude>(value); }
void StoreGpsAltitudeRef(std::string_view value) { StoreReference<kAltitude>(value); }
void StoreGpsAltitude(std::string_view value) { StoreNumber<kAltitude>(value); }

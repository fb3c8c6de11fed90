#include "metadata/lens_and_serials.h"

#include <cmath>
#include <cstdint>

#include "common/text_helpers.h"
#include "metadata/value_decoding.h"

namespace {

constexpr std::size_t kRationalSize = 8;

// At most two decimals, without trailing zeros, with a point whatever the locale: a lens is
// named so on the lens itself.
std::string LensNumberText(double number) {
    const auto hundredths = static_cast<long long>(std::llround(number * 100));
    std::string text = DecimalText(hundredths / 100);
    const long long decimals = hundredths % 100;
    if (decimals == 0) return text;
    text += '.';
    text += static_cast<char>('0' + decimals / 10);
    if (decimals % 10 != 0) text += static_cast<char>('0' + decimals % 10);
    return text;
}

// A number of the lens range that names something: known and above 0.
std::optional<double> Named(const std::optional<double>& number) {
    constexpr double kLargest = 1e9;  // no lens is longer; larger numbers would overflow
    if (!number || !(*number > 0) || *number > kLargest) return std::nullopt;
    return number;
}

// "a" or "a-b"; b is left out when it is not named or the same as a.
std::string RangeText(double first, const std::optional<double>& second) {
    std::string text = LensNumberText(first);
    if (!second) return text;
    const std::string last = LensNumberText(*second);
    if (last != text) {
        text += '-';
        text += last;
    }
    return text;
}

const std::string& FirstFilled(std::initializer_list<const std::string*> texts) {
    for (const std::string* text : texts) {
        if (!text->empty()) return *text;
    }
    return *texts.begin()[texts.size() - 1];
}

}  // namespace

std::optional<LensRange> LensRangeOf(std::string_view value) {
    if (value.size() < 4 * kRationalSize) return std::nullopt;
    LensRange range;
    for (std::size_t i = 0; i < range.size(); ++i) {
        range[i] = RationalQuotient(value.substr(i * kRationalSize, kRationalSize));
    }
    return range;
}

std::string LensRangeText(const LensRange& range) {
    const std::optional<double> shortest = Named(range[0]);
    if (!shortest) return {};
    std::string text = RangeText(*shortest, Named(range[1])) + "mm";
    if (const std::optional<double> widest = Named(range[2])) {
        text += " f/" + RangeText(*widest, Named(range[3]));
    }
    return text;
}

void ShowLens() {
    const std::string exifRange = LensRangeText(PicInfo.ExifLensRange);
    const std::string makerRange = LensRangeText(PicInfo.MakerLensRange);
    const std::string xmpLens(TrimSpaces(PicInfo.Described.LensName));
    PicInfo.LensModel = FirstFilled({&PicInfo.ExifLensModel, &PicInfo.MakerLensModel, &xmpLens,
                                     &exifRange, &makerRange});
}

void ShowSerialNumbers() {
    const std::string xmpSerial(TrimSpaces(PicInfo.Described.BodySerialNumber));
    const std::string xmpLensSerial(TrimSpaces(PicInfo.Described.LensSerialNumber));
    PicInfo.SerialNumber =
        FirstFilled({&PicInfo.ExifSerialNumber, &PicInfo.MakerSerialNumber, &xmpSerial});
    PicInfo.LensSerialNumber = FirstFilled(
        {&PicInfo.ExifLensSerialNumber, &PicInfo.MakerLensSerialNumber, &xmpLensSerial});
}

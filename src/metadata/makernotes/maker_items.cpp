/*
 * Stores the numeric body serial and shutter count of maker-note entries in PicInfo, and pads
 * numbers with leading zeros.
 */
#include "metadata/makernotes/maker_items.h"

#include <optional>

#include "common/text_helpers.h"
#include "metadata/value_decoding.h"

void StoreMakerSerialNumber(std::string_view value) {
    const std::optional<std::uint32_t> number = SingleUnsignedValue(value);
    // A value that gives no number, or 0, clears the serial stored before, whereas
    // StoreShutterCount keeps its earlier count.
    PicInfo.MakerSerialNumber = number && *number != 0 ? DecimalText(*number) : std::string();
    ShowSerialNumbers();
}

void StoreShutterCount(std::string_view value) {
    if (const std::optional<std::uint32_t> count = SingleUnsignedValue(value)) {
        PicInfo.ShutterCount = count;
    }
}

std::string ZeroPadded(std::uint32_t number, std::size_t digits) {
    std::string text = DecimalText(number);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

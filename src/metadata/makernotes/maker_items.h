// Stores that the maker notes share: the lens, the serial numbers and the shutter count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "metadata/lens_and_serials.h"

inline void StoreMakerLens(std::string_view value) {
    StoreLensText<&PictureInfo::MakerLensModel>(value);
}
inline void StoreMakerSerial(std::string_view value) {
    StoreSerialText<&PictureInfo::MakerSerialNumber>(value);
}
inline void StoreMakerLensSerial(std::string_view value) {
    StoreSerialText<&PictureInfo::MakerLensSerialNumber>(value);
}
inline void StoreMakerLensRange(std::string_view value) {
    StoreLensRange<&PictureInfo::MakerLensRange>(value);
}

// A body serial stored as a number; 0 stands for none.
void StoreMakerSerialNumber(std::string_view value);
// A shutter count of one BYTE, SHORT or LONG.
void StoreShutterCount(std::string_view value);

// The decimal digits of `number`, with leading zeros to at least `digits` of them.
std::string ZeroPadded(std::uint32_t number, std::size_t digits);

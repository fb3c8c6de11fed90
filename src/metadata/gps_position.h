// The GPS directory's position entries as fields of PicInfo. A reference and its number may
// come in either order: each entry brings the signed number and its text up to date.
#pragma once

#include <string_view>

void StoreGpsLatitudeRef(std::string_view value);   // 0x0001
void StoreGpsLatitude(std::string_view value);      // 0x0002
void StoreGpsLongitudeRef(std::string_view value);  // 0x0003
void StoreGpsLongitude(std::string_view value);     // 0x0004
void StoreGpsAltitudeRef(std::string_view value);   // 0x0005
void StoreGpsAltitude(std::string_view value);      // 0x0006

// The descriptive values of an IPTC block (IIM datasets), as JPEG, TIFF and Photoshop files
// keep it.
#pragma once

#include <string_view>

#include "metadata/descriptive_values.h"

// The values of the application record's datasets the report shows: 2:05 title, 2:120
// caption, 2:25 keywords, 2:80 creators, 2:116 rights, 2:105 headline, 2:90 city, 2:95
// state, 2:92 location (sub-location) and 2:101 country. Texts are UTF-8 when the envelope's
// 1:90 names it (ESC % G), else Windows-1252. The datasets are read up to the end of the
// block or to the first byte that starts none; a dataset cut short is left out.
DescriptiveValues ReadIptcBlock(std::string_view block);

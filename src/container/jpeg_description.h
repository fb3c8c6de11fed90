// Where a JPEG file keeps its XMP packet, extended XMP and IPTC block, from its segments.
#pragma once

#include "container/description_places.h"
#include "container/jpeg_segments.h"

// The XMP and extended XMP segments, and the IPTC resource (0x0404) of the APP13 segment's
// image resources. Throws ReadFailure when those resources cannot be read.
DescriptionPlaces FindJpegDescriptionPlaces(ByteSource& file, const JpegSegments& segments);

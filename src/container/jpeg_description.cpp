/*
 * Turns the ranges noted by the segment walk into description places, reading the file itself only
 * to find the IPTC resource.
 */
#include "container/jpeg_description.h"

#include "container/image_resources.h"

DescriptionPlaces FindJpegDescriptionPlaces(ByteSource& file, const JpegSegments& segments) {
    DescriptionPlaces places;
    // The false marks the packet as stored uncompressed.
    if (segments.xmp) places.xmp = PacketPlace{{*segments.xmp}, false};
    places.extendedXmp = segments.extendedXmp;
    if (segments.photoshopResources) {
        if (const auto iptc = FindImageResource(file, *segments.photoshopResources, kIptcResource)) {
            places.iptc = PacketPlace{{*iptc}, false};
        }
    }
    return places;
}

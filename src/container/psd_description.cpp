// Photoshop PSD: the XMP packet (0x0424) and the IPTC block (0x0404) among the image
// resources.
#include "container/format_finders.h"
#include "container/image_resources.h"

DescriptionPlaces FindPsdDescriptionPlaces(ByteSource& file) {
    const FileRange section = FindPsdResourceSection(file);
    DescriptionPlaces places;
    if (const auto xmp = FindImageResource(file, section, kXmpResource)) {
        places.xmp = PacketPlace{{*xmp}, false};
    }
    if (const auto iptc = FindImageResource(file, section, kIptcResource)) {
        places.iptc = PacketPlace{{*iptc}, false};
    }
    return places;
}

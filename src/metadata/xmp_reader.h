// The descriptive values of an XMP packet, read by an XML parser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "metadata/descriptive_values.h"

struct XmpReading {
    DescriptiveValues values;
    // xmpNote:HasExtendedXMP: the GUID of the packet's extension, which a JPEG file keeps in
    // segments of its own.
    std::string extendedGuid;
};

// The values of the properties the report shows, from the rdf:Description elements of the
// packet's rdf:RDF element, in element or attribute form; of a language alternative the
// "x-default" item, else the first. A property given twice keeps its first value. The rdf:RDF
// element is the root element or a child of it (x:xmpmeta). Nothing when the packet is no
// well-formed XML, holds a document type declaration (no DTD is read, no entity declared,
// none expanded and no external one loaded), uses a namespace prefix it does not declare, or
// holds a value that is no UTF-8. Bytes from a NUL behind the root element on, and those
// behind the packet's trailer "<?xpacket end=...?>", are not looked at (writers pad packets
// with NUL bytes, and leave a longer packet's tail behind a shorter one written in its place);
// a packet without any element gives no values.
// The packet is parsed in place.
std::optional<XmpReading> ReadXmpPacket(std::string packet);

// Builds the blocks photo files keep descriptive metadata in: XMP packets, IPTC datasets,
// Photoshop image resources, JPEG's XMP and extended XMP segments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// An XMP packet (with its packet wrapper) whose one rdf:Description holds `properties` and
// the attributes `attributes`; the namespaces dc, photoshop, Iptc4xmpCore, xmp and xmpNote
// are declared.
std::string XmpPacket(std::string_view properties, std::string_view attributes = {});

// An rdf:Alt with one rdf:li per (language, text), and a rdf:Bag of texts.
std::string AltOf(const std::vector<std::pair<std::string, std::string>>& items);
std::string BagOf(const std::vector<std::string>& items);

// IPTC IIM datasets: record, number, data (a long one in the extended length form).
struct Dataset {
    int record;
    int number;
    std::string data;
};
std::string IptcBlock(const std::vector<Dataset>& datasets);

// A Photoshop image resource block "8BIM" with an empty name.
std::string ImageResource(int id, const std::string& data);

// The data of an APP1 segment with the XMP identifier and the packet.
std::string XmpSegmentData(const std::string& packet);
// The data of APP1 extended XMP segments holding `extension` in pieces of `pieceLength` bytes.
std::vector<std::string> ExtendedXmpSegmentData(std::string_view guid, const std::string& extension,
                                                std::size_t pieceLength);
// The data of an APP13 segment "Photoshop 3.0" holding the resource blocks.
std::string PhotoshopSegmentData(const std::string& resources);

}  // namespace fixture

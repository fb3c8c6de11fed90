/*
 * Wraps descriptive metadata in the byte layouts photo files use, giving each block as a plain
 * string. The results nest: what AltOf and BagOf give fits into the properties of XmpPacket, and
 * that packet into XmpSegmentData. In the same way a block from IptcBlock can be the data of an
 * ImageResource, and resources joined together the input of PhotoshopSegmentData. The segment
 * functions give segment data alone, without a JPEG marker or length.
 */
#include "support/description_files.h"

#include "support/container_files.h"

namespace fixture {

// Both arguments go in unescaped, so they must already be XML; `attributes` lands inside the start
// tag, `properties` between the tags.
std::string XmpPacket(std::string_view properties, std::string_view attributes) {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\"\n"
           "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
           "    xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\"\n"
           "    xmlns:Iptc4xmpCore=\"http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/\"\n"
           "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
           "    xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\"\n"
           "    xmlns:aux=\"http://ns.adobe.com/exif/1.0/aux/\"\n"
           "    xmlns:exifEX=\"http://cipa.jp/exif/1.0/\" " +
           std::string(attributes) + ">\n" + std::string(properties) +
           "\n  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n" + std::string(64, ' ') +
           "\n<?xpacket end=\"w\"?>";
}

std::string AltOf(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string alt = "<rdf:Alt>";
    for (const auto& [language, text] : items) {
        alt += "<rdf:li xml:lang=\"" + language + "\">" + text + "</rdf:li>";
    }
    return alt + "</rdf:Alt>";
}

std::string BagOf(const std::vector<std::string>& items) {
    std::string bag = "<rdf:Bag>";
    for (const std::string& text : items) bag += "<rdf:li>" + text + "</rdf:li>";
    return bag + "</rdf:Bag>";
}

std::string IptcBlock(const std::vector<Dataset>& datasets) {
    constexpr std::size_t kLongestShortLength = 0x7FFF;
    std::string block;
    for (const Dataset& dataset : datasets) {
        block += '\x1C';
        block += static_cast<char>(dataset.record);
        block += static_cast<char>(dataset.number);
        // The top bit of a two-byte length marks the extended form, where 0x8004 says that four
        // length bytes follow. So 200 bytes give 00 C8, and 40000 give 80 04 00 00 9C 40.
        if (dataset.data.size() > kLongestShortLength) {
            block += BigEndian(0x8004, 2) + BigEndian(dataset.data.size(), 4);
        } else {
            block += BigEndian(dataset.data.size(), 2);
        }
        block += dataset.data;
    }
    return block;
}

std::string ImageResource(int id, const std::string& data) {
    // The two zeros are the empty name: its length byte and the pad that makes it even.
    std::string block = "8BIM" + BigEndian(static_cast<std::uint64_t>(id), 2) +
                        std::string(2, '\0') + BigEndian(data.size(), 4) + data;
    // The pad byte is not counted in the size written above.
    if (data.size() % 2 != 0) block += '\0';
    return block;
}

std::string XmpSegmentData(const std::string& packet) {
    // The explicit length keeps the closing NUL, which a plain literal would lose.
    return std::string("http://ns.adobe.com/xap/1.0/\0", 29) + packet;
}

std::vector<std::string> ExtendedXmpSegmentData(std::string_view guid, const std::string& extension,
                                                std::size_t pieceLength) {
    std::vector<std::string> segments;
    // `pieceLength` must be above 0 for the loop to advance. With 250 bytes in pieces of 100, the
    // offsets are 0, 100 and 200, and each segment repeats the full length 250; an empty extension
    // gives no segment.
    for (std::size_t at = 0; at < extension.size(); at += pieceLength) {
        segments.push_back(std::string("http://ns.adobe.com/xmp/extension/\0", 35) +
                           std::string(guid) + BigEndian(extension.size(), 4) + BigEndian(at, 4) +
                           extension.substr(at, pieceLength));
    }
    return segments;
}

std::string PhotoshopSegmentData(const std::string& resources) {
    return std::string("Photoshop 3.0\0", 14) + resources;
}

}  // namespace fixture

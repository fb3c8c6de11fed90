/*
 * Checks that GPS properties in an XMP packet turn into runs of spaces of equal length, so every
 * other byte keeps its value and position. Each test sets a body between the shared head and tail.
 * Accepted packets go through Blanked, which collects edits and applies them to the same string;
 * malformed ones go straight to both entry points.
 */
#include "strip/xmp_location.h"

#include <gtest/gtest.h>

#include <string>

#include "strip/copy_edits.h"

namespace {

std::string Blanked(const std::string& packet) {
    CopyEdits edits;
    BlankGpsProperties(packet, 0, edits);
    return ApplyEdits(packet, std::move(edits));
}

std::string Spaces(std::size_t count) { return std::string(count, ' '); }

const std::string kHead =
    "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>"
    "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
    "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>";
const std::string kTail = "</rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>";

struct PacketCase {
    const char* what;
    std::string body;
    std::string blanked;
};

TEST(XmpLocationTest, GpsPropertiesBecomeSpacesAndEverythingElseStays) {
    const std::string element = "<exif:GPSLatitude>53,32.752N</exif:GPSLatitude>";
    const std::string structure =
        "<exif:GPSDestLatitude><rdf:Seq><rdf:li>1</rdf:li></rdf:Seq></exif:GPSDestLatitude>";
    // exif:GPSLatitude="53,32.752N" takes 16 + 1 + 12 = 29 bytes for name, equals sign and quoted
    // value; the space before it stays. Only the first body declares the exif prefix, so matching
    // must work on the name as written.
    const PacketCase cases[] = {
        {"attribute form",
         "<rdf:Description rdf:about='' xmlns:exif='http://ns.adobe.com/exif/1.0/' "
         "exif:GPSLatitude=\"53,32.752N\" exif:ExposureTime='1/250'/>",
         "<rdf:Description rdf:about='' xmlns:exif='http://ns.adobe.com/exif/1.0/' " +
             Spaces(29) + " exif:ExposureTime='1/250'/>"},
        {"element form",
         "<rdf:Description rdf:about=''>" + element + "<exif:FNumber>8/1</exif:FNumber>"
         "</rdf:Description>",
         "<rdf:Description rdf:about=''>" + Spaces(element.size()) +
             "<exif:FNumber>8/1</exif:FNumber></rdf:Description>"},
        {"nested element, and an empty one",
         "<rdf:Description>" + structure + "<exif:GPSVersionID/></rdf:Description>",
         "<rdf:Description>" + Spaces(structure.size()) + Spaces(20) + "</rdf:Description>"},
        {"any prefix, any case",
         "<rdf:Description drone-dji:GpsLongitude='+9.9' drone-dji:FlightYawDegree='1'/>",
         "<rdf:Description " + Spaces(29) + " drone-dji:FlightYawDegree='1'/>"},
        {"a name that only contains GPS, comments and sections",
         "<rdf:Description><!-- <exif:GPSLatitude> --><x:NoGPS>a</x:NoGPS>"
         "<x:Text><![CDATA[<exif:GPSAltitude>]]></x:Text></rdf:Description>",
         "<rdf:Description><!-- <exif:GPSLatitude> --><x:NoGPS>a</x:NoGPS>"
         "<x:Text><![CDATA[<exif:GPSAltitude>]]></x:Text></rdf:Description>"},
    };
    for (const PacketCase& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string packet = kHead + test.body + kTail;
        const std::string blanked = Blanked(packet);
        EXPECT_EQ(blanked, kHead + test.blanked + kTail);
        // Comparing with the input's length also catches a table row whose space count is wrong.
        EXPECT_EQ(blanked.size(), packet.size());
    }
}

TEST(XmpLocationTest, PaddingBehindThePacketIsNotRead) {
    // The start tag behind the zero bytes is never closed, so reading past the packet's end would
    // meet malformed XML. Searching for the value tells the two GPSAltitude texts apart.
    const std::string packet = kHead + "<rdf:Description exif:GPSAltitude='3'/>" + kTail +
                               std::string(40, '\0') + "<exif:GPSAltitude>";
    const std::string blanked = Blanked(packet);
    EXPECT_EQ(blanked.find("GPSAltitude='3'"), std::string::npos);
    EXPECT_NE(blanked.find("<exif:GPSAltitude>"), std::string::npos);
}

TEST(XmpLocationTest, APacketThatIsNoXmlFails) {
    // In the fourth body the open quote runs on to the one in the tail's end='w', taking in
    // less-than signs, which XML forbids in attribute values.
    for (const std::string& body :
         {std::string("<rdf:Description exif:GPSAltitude='3'>"),
          std::string("<rdf:Description></rdf:Other>"),
          std::string("<!DOCTYPE x [<!ENTITY a 'b'>]><rdf:Description/>"),
          std::string("<rdf:Description exif:GPSAltitude='3/>"),
          std::string("<!-- not ended")}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(GpsPropertyStretches(kHead + body + kTail));
        CopyEdits edits;
        EXPECT_THROW(BlankGpsProperties(kHead + body + kTail, 0, edits), StripFailure);
    }
}

}  // namespace

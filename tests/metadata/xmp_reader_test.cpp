// The XMP reader: the properties the report shows in every form writers use, and packets it
// refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metadata/xmp_reader.h"
#include "support/description_files.h"

namespace {

using namespace fixture;

// Records a refused packet as a failure and then hands back empty values, so the caller's
// comparison still runs and never dereferences an empty optional. A test that expects a refusal
// must call ReadXmpPacket itself.
DescriptiveValues Read(const std::string& packet) {
    const std::optional<XmpReading> reading = ReadXmpPacket(packet);
    EXPECT_TRUE(reading.has_value());
    return reading ? reading->values : DescriptiveValues{};
}

TEST(XmpReaderTest, ReadsEveryPropertyInElementForm) {
    // The title's list puts x-default second, so "Hafen bei Nacht" wins by its language and not by
    // its place. The description has no x-default and its first entry, en-GB, is taken with the
    // line break kept. In the rights, &#169; turns into the two UTF-8 bytes C2 A9 and &amp; into a
    // plain ampersand.
    const std::string packet = XmpPacket(
        "<dc:title>" + AltOf({{"de", "Zuerst"}, {"x-default", "Hafen bei Nacht"}}) + "</dc:title>"
        "<dc:description>" + AltOf({{"en-GB", "Line one\nLine two"}, {"de", "Zeile"}}) +
        "</dc:description>"
        "<dc:subject>" + BagOf({"harbour", "night", "Gda\xC5\x84sk"}) + "</dc:subject>"
        "<dc:creator><rdf:Seq><rdf:li>Anna Nowak</rdf:li><rdf:li>Jan Kowalski</rdf:li></rdf:Seq>"
        "</dc:creator>"
        "<dc:rights>" + AltOf({{"x-default", "&#169; 2024 Anna Nowak &amp; Co"}}) + "</dc:rights>"
        "<photoshop:Headline>Lights</photoshop:Headline>"
        "<photoshop:City>Gda\xC5\x84sk</photoshop:City>"
        "<photoshop:State>Pomorskie</photoshop:State>"
        "<photoshop:Country>Polska</photoshop:Country>"
        "<Iptc4xmpCore:Location>Motlawa</Iptc4xmpCore:Location>"
        "<xmp:Rating>4</xmp:Rating><xmp:Label>Red</xmp:Label>");
    // The whole structure is compared at once: a property read into the wrong field fails just as
    // a missing one does, and a field not set here has to keep its default.
    DescriptiveValues expected;
    expected.Title = "Hafen bei Nacht";
    expected.Caption = "Line one\nLine two";
    expected.Keywords = {"harbour", "night", "Gda\xC5\x84sk"};
    expected.Creators = {"Anna Nowak", "Jan Kowalski"};
    expected.Rights = "\xC2\xA9 2024 Anna Nowak & Co";
    expected.Headline = "Lights";
    expected.City = "Gda\xC5\x84sk";
    expected.State = "Pomorskie";
    expected.Country = "Polska";
    expected.Location = "Motlawa";
    expected.Rating = 4;
    expected.Label = "Red";
    EXPECT_EQ(Read(packet), expected);
}

TEST(XmpReaderTest, ReadsTheFormsWritersUse) {
    // Each case compares all values, so it also shows that the form under test brings in nothing
    // beside the property it is about.
    struct Case {
        const char* name;
        std::string packet;
        DescriptiveValues expected;
    };
    const auto withTitle = [](const char* title) {
        DescriptiveValues values;
        values.Title = title;
        return values;
    };
    // std::nullopt stands for a rating that is dropped. A number out of range is not pulled back
    // to the nearest limit: 6 gives no rating rather than 5, and -2 gives none rather than -1.
    const auto withRating = [](std::optional<double> rating) {
        DescriptiveValues values;
        values.Rating = rating;
        return values;
    };
    // -1 is the lowest rating that is kept; the case with -2 below shows the other side of that
    // limit.
    DescriptiveValues attributes;
    attributes.Rating = -1;
    attributes.Label = "Blue";
    attributes.City = "Wien";
    DescriptiveValues capitalised;
    capitalised.Creators = {"Old Writer"};
    // The cases that expect {} still need an accepted packet, because Read fails on a refusal:
    // empty input and mere padding are a packet without properties, not an error. Bytes behind the
    // end of the packet, whether NULs or the closing tags of an older and longer packet, must not
    // spoil what came before them. Of "&lol; &amp; &#x41;" only the last two are decoded, which
    // gives "&lol; & A".
    const Case cases[] = {
        {"attributes of the description",
         XmpPacket("", "xmp:Rating=\"-1\" xmp:Label=\"Blue\" photoshop:City=\"Wien\""), attributes},
        {"a capitalised local name",
         XmpPacket("<dc:Creator><rdf:Seq><rdf:li>Old Writer</rdf:li></rdf:Seq></dc:Creator>"),
         capitalised},
        {"no x-default: the first", XmpPacket("<dc:title>" + AltOf({{"fr", "Premier"}, {"de", "Zweiter"}}) + "</dc:title>"),
         withTitle("Premier")},
        {"x-default in other letter case",
         XmpPacket("<dc:title>" + AltOf({{"de", "Zweiter"}, {"X-Default", "Standard"}}) + "</dc:title>"),
         withTitle("Standard")},
        {"given twice: the first",
         XmpPacket("<dc:title>" + AltOf({{"x-default", "Eins"}}) + "</dc:title><dc:title>" +
                   AltOf({{"x-default", "Zwei"}}) + "</dc:title>"),
         withTitle("Eins")},
        {"a rating with spaces and a fraction", XmpPacket("<xmp:Rating> 2.5 </xmp:Rating>"),
         withRating(2.5)},
        {"a rating above 5", XmpPacket("<xmp:Rating>6</xmp:Rating>"), withRating(std::nullopt)},
        {"a rating below -1", XmpPacket("<xmp:Rating>-2</xmp:Rating>"), withRating(std::nullopt)},
        {"a rating that is no number", XmpPacket("<xmp:Rating>four</xmp:Rating>"),
         withRating(std::nullopt)},
        {"another namespace's title",
         XmpPacket("<other:title xmlns:other=\"http://example.com/\">Not it</other:title>"), {}},
        {"a CDATA section", XmpPacket("<photoshop:Headline><![CDATA[a < b]]></photoshop:Headline>"),
         [] {
             // Inside the CDATA section the less-than sign is text; outside it, it would open a
             // tag and make the packet malformed.
             DescriptiveValues values;
             values.Headline = "a < b";
             return values;
         }()},
        {"an undeclared entity stays as written",
         XmpPacket("<dc:title>" + AltOf({{"x-default", "&lol; &amp; &#x41;"}}) + "</dc:title>"),
         withTitle("&lol; & A")},
        {"NUL padding behind the packet", XmpPacket("<dc:title>" + AltOf({{"x-default", "Padded"}}) + "</dc:title>") +
                                              std::string(100, '\0'),
         withTitle("Padded")},
        {"an older packet's tail behind the trailer",
         XmpPacket("<dc:title>" + AltOf({{"x-default", "Kept"}}) + "</dc:title>") +
             "\n </rdf:Seq></dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>"
             "<?xpacket end=\"w\"?>",
         withTitle("Kept")},
        {"nothing but room", std::string(100, ' ') + std::string(100, '\0'), {}},
        {"empty", "", {}},
        {"no packet wrapper",
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
         "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
         "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"3\"/></rdf:RDF></x:xmpmeta>",
         withRating(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.packet), c.expected);
    }
}

TEST(XmpReaderTest, NamesTheGuidOfTheExtension) {
    // The GUID stands as an attribute of the description, and it is returned beside the values in
    // extendedGuid, not among them.
    const std::optional<XmpReading> reading = ReadXmpPacket(
        XmpPacket("", "xmpNote:HasExtendedXMP=\"0123456789ABCDEF0123456789ABCDEF\""));
    // This has to stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->extendedGuid, "0123456789ABCDEF0123456789ABCDEF");
}

TEST(XmpReaderTest, RefusesMalformedXmlAndEveryDocumentTypeDeclaration) {
    const std::string good = XmpPacket("<xmp:Rating>3</xmp:Rating>");
    // Each entity repeats the one before it ten times, so lol9 stands for 10^9 copies of "lol",
    // about 3 GB of text from a packet of a few lines. An undeclared &lol; is kept as text in the
    // test above, so here it is the declaration that has to end the reading.
    const std::string billionLaughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n"
        " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
        " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
        " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
        " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
        " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
        " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
        " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
        " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n]>\n" +
        XmpPacket("<photoshop:Headline>&lol9;</photoshop:Headline>");
    // Expanding this entity would put the content of a local file into the headline. The packet
    // has to be refused as a whole, not read with the headline left out.
    const std::string external = "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY file SYSTEM "
                                 "\"file:///etc/passwd\">]>\n" +
                                 XmpPacket("<photoshop:Headline>&file;</photoshop:Headline>");
    // Half of the good packet leaves its elements open. In the last case the byte FC is a u with
    // two dots in Latin-1 but can't occur in UTF-8, so the reader must not fall back to another
    // encoding.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"elements crossed", XmpPacket("<dc:title><rdf:Alt></dc:title></rdf:Alt>")},
        {"an undeclared prefix", XmpPacket("<nope:title>x</nope:title>")},
        {"billion laughs", billionLaughs},
        {"an external entity", external},
        {"text that is no UTF-8", XmpPacket("<photoshop:City>M\xFCnchen</photoshop:City>")},
    };
    // ReadXmpPacket is called directly, as a refusal is the expected result here.
    for (const auto& [name, packet] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadXmpPacket(packet).has_value());
    }
}

}  // namespace

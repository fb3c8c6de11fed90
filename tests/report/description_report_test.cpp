// The description section and its JSON keys: XMP and IPTC data in every place a container
// keeps them, the order in which they win, the sidecar beside the photo, and data that cannot
// be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "report/json_record.h"
#include "report/report_run.h"
#include "support/colour_profile_files.h"
#include "support/container_files.h"
#include "support/description_files.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "support/json_lines.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// Stands as the last line of the section, behind whatever the other sources gave.
const std::string kUnreadable = "  (XMP-Daten nicht lesbar)\r\n";
// The type of the uuid box that holds the packet in a CR3 file; the packet follows directly behind
// these 16 bytes. The length is written out, so the view does not depend on a closing zero.
constexpr std::string_view kXmpUuid{
    "\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC", 16};

// A block with the make as its single entry, which is enough for a report to end as complete.
std::string Tiff(Order order = Order::LittleEndian) {
    ExifBuilder exif(order);
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    return exif.Tiff();
}

// The packet names no city, and its title and keywords differ from those of the IPTC block below.
// So the shown value tells which of the two sources it came from.
const std::string kXmp = XmpPacket("<dc:title>" + AltOf({{"x-default", "Hafen"}}) +
                                   "</dc:title><dc:subject>" + BagOf({"Nacht", "Boot"}) +
                                   "</dc:subject>",
                                   "xmp:Rating=\"3\"");
// Dataset 1:90 with ESC % G declares the text as UTF-8, so the bytes C3 B6 are read as one letter
// and the city as Köln.
const std::string kIptc = IptcBlock(
    {{1, 90, "\x1B%G"}, {2, 5, "IPTC-Titel"}, {2, 25, "iptc"}, {2, 90, "K\xC3\xB6ln"}});

// The section of the report that starts with the line `title`, up to its blank line; empty
// when there is none.
std::string Section(const std::string& report, const std::string& title) {
    // The line ends on both sides make sure that a whole line matches, not a part of a longer one.
    // A title on the very first line of the report would not be found.
    const std::size_t start = report.find("\r\n" + title + "\r\n");
    if (start == std::string::npos) return {};
    const std::size_t end = report.find("\r\n\r\n", start + 2);
    // The length end - start, counted from start + 2, takes in the line end of the last line but
    // not the blank line. In "X\r\nT\r\na\r\n\r\nB" start is 1 and end is 7, which gives the six
    // characters "T\r\na\r\n".
    return report.substr(start + 2, end == std::string::npos ? std::string::npos : end - start);
}

// The tests write a photo, run the report on it and compare one section of the text and the JSON
// record, which are made from the same run. The record is built from the global PicInfo, so it has
// to be made before another report runs.
class DescriptionReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unlike a bare folder name, the member ends with the separator, so file names can be
        // appended directly. Tests that change the folder have to keep to that.
        folder_ = TestFolder("description-report") + platform::kPathSeparator;
        SetReportNumberSeparators({".", ","});
        LangTable.clear();
    }
    // One test loads the English texts. Clearing the table here also works when an ASSERT has left
    // that test early.
    void TearDown() override { LangTable.clear(); }

    std::string Write(const std::string& name, const std::string& bytes) {
        WriteFile(folder_ + name, bytes);
        return folder_ + name;
    }
    // The report's description section and the JSON record of the photo.
    std::pair<std::string, Json> Read(const std::string& path,
                                      const std::string& title = "Beschreibung:") {
        // Expects a complete report, so this helper does not suit files without EXIF data; those
        // tests call RunReport themselves.
        const ReportResult report = RunReport(path);
        EXPECT_EQ(report.ending, ReportEnding::Complete);
        return {Section(report.text, title),
                ParseJson(JsonRecord(path, report, PicInfo))};
    }

    std::string folder_;
};

TEST_F(DescriptionReportTest, EveryContainerPlaceIsRead) {
    // The section for files that hold the packet alone: there is no place line, as the packet
    // names none.
    const std::string xmpOnly = "Beschreibung:\r\n"
                                "  Titel:       Hafen\r\n"
                                "  Stichwörter: Nacht; Boot\r\n"
                                "  Bewertung:   3 von 5 Sternen\r\n";
    // The IPTC block gives what the XMP packet lacks: the city.
    const std::string withIptc = "Beschreibung:\r\n"
                                 "  Titel:       Hafen\r\n"
                                 "  Stichwörter: Nacht; Boot\r\n"
                                 "  Ort:         Köln\r\n"
                                 "  Bewertung:   3 von 5 Sternen\r\n";
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        const std::string tiff = Tiff(order);
        ExifBuilder tiffFile(order);
        tiffFile.Add(tiffFile.First(), 0x010F, Ascii("Maker"));
        // Tag 700 holds the packet as type BYTE, so the count is the packet's size in bytes.
        tiffFile.Add(tiffFile.First(), 700, Value{kByte, static_cast<std::uint32_t>(kXmp.size()), {}, kXmp});
        // Writers give the IPTC block the type LONG; its bytes stand as they are in either order.
        std::string iptc = kIptc;
        // Fills up with zeros to a multiple of four, as the count below is in units of LONG: 61
        // bytes become 64 and give the count 16, while 64 bytes stay as they are.
        iptc.resize((iptc.size() + 3) / 4 * 4, '\0');
        tiffFile.Add(tiffFile.First(), 33723,
                     Value{kLong, static_cast<std::uint32_t>(iptc.size() / 4), {}, iptc});
        HeifLayout heif;
        heif.xmpItem = kXmp;
        // The five zeros behind the keyword are its end, the compression flag, the compression
        // method, an empty language tag and an empty translated keyword.
        const std::string xmpText = "XML:com.adobe.xmp\0\0\0\0\0"s;
        // Here the compression flag is 1 and the language tag is "en", so the reader has to skip
        // fields of varying length before it comes to the zlib stream.
        const std::string compressedText = "XML:com.adobe.xmp\0\1\0en\0\0"s + ZlibStream(kXmp);
        // Thirteen zero bytes have the right length for the header but describe no picture: the
        // report needs the chunks, not the image.
        const std::string ihdr = PngChunk("IHDR", std::string(13, '\0'));
        // All flags are zero, so nothing in this chunk announces the EXIF and XMP chunks that
        // follow; they have to be found by walking.
        const std::string vp8x = RiffChunk("VP8X", std::string(10, '\0'));
        // The JPEG and PSD files put the IPTC data before the packet, and the packet's title still
        // has to win, so the order in the file must not decide. The JPEG file also has another
        // image resource before the IPTC one, and the first PNG file has a text chunk with another
        // keyword; both have to be passed over.
        const std::vector<std::tuple<std::string, std::string, std::string>> files = {
            {"jpeg",
             JpegFileWithSegments(
                 {ExifSegment(tiff), JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0425, "digest1234567890") +
                                                                            ImageResource(0x0404, kIptc))),
                  JpegSegment(0xE1, XmpSegmentData(kXmp))}),
             withIptc},
            {"tiff", tiffFile.Tiff(), withIptc},
            {"heif", HeifFile(HeifExifItem(tiff), heif), xmpOnly},
            {"cr3", Cr3File({Box("CMT1", tiff)}) + Box("uuid", std::string(kXmpUuid) + kXmp), xmpOnly},
            {"png",
             PngFileWithChunks({ihdr, PngChunk("eXIf", tiff),
                                PngChunk("iTXt", "Description\0\0\0\0\0other"s),
                                PngChunk("iTXt", xmpText + kXmp), PngChunk("IDAT", "x"),
                                PngChunk("IEND", "")}),
             xmpOnly},
            {"png, compressed, behind the picture",
             PngFileWithChunks({ihdr, PngChunk("eXIf", tiff), PngChunk("IDAT", "x"),
                                PngChunk("iTXt", compressedText), PngChunk("IEND", "")}),
             xmpOnly},
            {"webp", WebpFileWithChunks({vp8x, RiffChunk("VP8 ", "x"), RiffChunk("EXIF", tiff),
                                         RiffChunk("XMP ", kXmp)}),
             xmpOnly},
            {"psd",
             PsdFile(tiff, SmallJpegPicture(), 256, "8BIM",
                     ImageResource(0x0404, kIptc) + ImageResource(0x0424, kXmp)),
             withIptc},
        };
        for (const auto& [name, bytes, section] : files) {
            SCOPED_TRACE(name + (order == Order::BigEndian ? " MM" : " II"));
            // The name has no extension, so the place of the data follows from the content alone.
            const auto [shown, record] = Read(Write("photo", bytes));
            EXPECT_EQ(shown, section);
            // A missing key gives the empty default, so the comparison fails instead of throwing.
            EXPECT_EQ(record.value("title", ""), "Hafen");
            EXPECT_EQ(record["keywords"], Json::parse(R"(["Nacht", "Boot"])"));
            EXPECT_EQ(record.value("rating", 0.0), 3);
            EXPECT_FALSE(record.contains("sidecar"));
        }
    }
}

TEST_F(DescriptionReportTest, TheSectionShowsEveryValueBetweenSettingsAndGps) {
    // The caption mixes line ends on purpose: one CRLF, an empty line and a line end at the very
    // end. The rating -1 means "rejected".
    const std::string packet = XmpPacket(
        "<dc:title>" + AltOf({{"x-default", "Titel"}}) + "</dc:title>"
        "<dc:description>" + AltOf({{"x-default", "Erste Zeile\r\nZweite\n\nVierte\n"}}) +
        "</dc:description>"
        "<dc:subject>" + BagOf({"a", "b", "c"}) + "</dc:subject>"
        "<dc:creator><rdf:Seq><rdf:li>Anna</rdf:li><rdf:li>Jan</rdf:li></rdf:Seq></dc:creator>"
        "<dc:rights>" + AltOf({{"x-default", "CC BY"}}) + "</dc:rights>"
        "<photoshop:Headline>Schlagzeile</photoshop:Headline>"
        "<photoshop:City>Krak\xC3\xB3w</photoshop:City><photoshop:Country>Polen</photoshop:Country>"
        "<Iptc4xmpCore:Location>Wawel</Iptc4xmpCore:Location>",
        "xmp:Rating=\"-1\" xmp:Label=\"Rot\"");
    ExifBuilder exif(Order::LittleEndian);
    // The two directories are there to make the report show a settings section and a position
    // section, between which the description has to stand.
    const auto sub = exif.NewDirectory();
    const auto gps = exif.NewDirectory();
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    exif.PointAt(exif.First(), 0x8769, sub);
    exif.Add(sub, 0x829D, Rational(28, 10));
    exif.PointAt(exif.First(), 0x8825, gps);
    exif.Add(gps, 0x0001, Ascii("N"));
    // 50 degrees and 3 minutes north. No longitude is given, and the test still expects the
    // position section.
    exif.Add(gps, 0x0002, Rationals({{50, 1}, {3, 1}, {0, 1}}));
    const ReportResult report = RunReport(Write("photo.jpg", JpegFileWithSegments(
        {ExifSegment(exif.Tiff()), JpegSegment(0xE1, XmpSegmentData(packet))})));
    // Further caption lines are indented by 15 characters, the width of the label column, and so
    // is the empty one. The line end that closes the caption adds no line. The place goes from the
    // smallest to the largest: location, city, country.
    const std::string section = "Beschreibung:\r\n"
                                "  Titel:       Titel\r\n"
                                "  Überschrift: Schlagzeile\r\n"
                                "  Bildtext:    Erste Zeile\r\n"
                                "               Zweite\r\n"
                                "               \r\n"
                                "               Vierte\r\n"
                                "  Stichwörter: a; b; c\r\n"
                                "  Urheber:     Anna; Jan\r\n"
                                "  Rechte:      CC BY\r\n"
                                "  Ort:         Wawel, Kraków, Polen\r\n"
                                "  Bewertung:   abgelehnt\r\n"
                                "  Markierung:  Rot\r\n";
    EXPECT_EQ(Section(report.text, "Beschreibung:"), section);
    const std::size_t settings = report.text.find("Kamera-Einstellungen:");
    // The checks below also cover a missing title. A missing settings or description title gives
    // npos, which is less than nothing, so one of the comparisons fails. A missing position would
    // pass both, hence the separate check for it.
    const std::size_t description = report.text.find("Beschreibung:");
    const std::size_t position = report.text.find("GPS-Position:");
    EXPECT_LT(settings, description);
    EXPECT_LT(description, position);
    EXPECT_NE(position, std::string::npos);

    const Json record = ParseJson(JsonRecord("photo.jpg", report, PicInfo));
    // The caption keeps its closing line end here, unlike in the report. Its CRLF has become a
    // single \n, as an XML parser turns every line end into one.
    const Json expected = Json::parse(R"({"title": "Titel", "headline": "Schlagzeile",
        "caption": "Erste Zeile\nZweite\n\nVierte\n", "keywords": ["a", "b", "c"],
        "creator": ["Anna", "Jan"], "rights": "CC BY", "city": "Kraków", "country": "Polen",
        "location": "Wawel", "rating": -1, "label": "Rot"})");
    for (const auto& [key, value] : expected.items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(record[key], value);
    }
    // The packet names no state, and a value that is not there gets no key, rather than an empty
    // one.
    EXPECT_FALSE(record.contains("state"));

    // Without any value the section is left out, and so are the keys.
    const ReportResult bare = RunReport(Write("bare.jpg", JpegFileWithSegments({ExifSegment(Tiff())})));
    EXPECT_EQ(bare.text.find("Beschreibung:"), std::string::npos);
    const Json bareRecord = ParseJson(JsonRecord("bare.jpg", bare, PicInfo));
    for (const auto& [key, value] : expected.items()) EXPECT_FALSE(bareRecord.contains(key)) << key;
}

TEST_F(DescriptionReportTest, RatingsAndTheEnglishTexts) {
    // The language file is part of the source tree. Without the variable the test has to run from
    // the top folder of that tree.
    const char* sourceDir = std::getenv("FOTOSKOP_SOURCE_DIR");
    // An ASSERT, as every expected text below is English and would fail for the wrong reason
    // without the file.
    ASSERT_GT(LoadLanguageFile(std::string(sourceDir == nullptr ? "." : sourceDir) +
                               "/Language/English.lng"),
              0);
    const std::pair<const char*, const char*> ratings[] = {
        {"0", "0 of 5 stars"}, {"5", "5 of 5 stars"}, {"2.5", "2.5 of 5 stars"}, {"-1", "rejected"}};
    for (const auto& [rating, shown] : ratings) {
        SCOPED_TRACE(rating);
        // The packet has an empty body and carries the rating as an attribute, so the section
        // consists of its title and one line.
        const auto [section, record] = Read(Write("photo.jpg", JpegFileWithSegments(
            {ExifSegment(Tiff()),
             JpegSegment(0xE1, XmpSegmentData(XmpPacket("", "xmp:Rating=\""s + rating + "\"")))})),
            "Description:");
        EXPECT_EQ(section, "Description:\r\n  Rating:      "s + shown + "\r\n");
        // The default 99 is no rating of the table. With 0 as the default, a missing key would
        // pass the first case.
        EXPECT_EQ(record.value("rating", 99.0), std::stod(rating));
    }
}

// A JPEG segment holds less than 64 KiB, so a larger packet is cut into pieces that name the
// extension's GUID and their own offset. The pieces are put in reverse order here, so only a
// reader that goes by the offsets gets the text right.
TEST_F(DescriptionReportTest, ExtendedXmpIsJoinedByItsGuidInWhateverOrderThePiecesCome) {
    const std::string guid = "2B7D2B4E3F1A4C5D8E9F0A1B2C3D4E5F";
    // Longer than one segment can be, so a caption that arrives whole has to come from joined
    // pieces.
    const std::string longCaption(70000, 'w');
    const std::string extension =
        XmpPacket("<dc:description>" + AltOf({{"x-default", longCaption}}) +
                  "</dc:description><photoshop:City>Extension</photoshop:City>"
                  "<photoshop:Country>Land</photoshop:Country>");
    std::vector<std::string> pieces = ExtendedXmpSegmentData(guid, extension, 30000);
    // Something over 70,000 bytes in steps of 30,000 makes three pieces. The ASSERT guards the
    // index 2 in the swap.
    ASSERT_EQ(pieces.size(), 3u);
    std::swap(pieces[0], pieces[2]);
    // The packet's own values win over the extension's.
    const std::string main = XmpPacket("<photoshop:City>Packet</photoshop:City>",
                                       "xmpNote:HasExtendedXMP=\"" + guid + "\"");
    std::vector<std::string> segments = {ExifSegment(Tiff()), JpegSegment(0xE1, XmpSegmentData(main))};
    // A piece of another extension, which nothing names, stands between them.
    segments.push_back(JpegSegment(0xE1, ExtendedXmpSegmentData("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
                                                                 XmpPacket("<photoshop:City>Other</photoshop:City>"), 1000)[0]));
    for (const std::string& piece : pieces) segments.push_back(JpegSegment(0xE1, piece));
    const auto [section, record] = Read(Write("photo.jpg", JpegFileWithSegments(segments)));
    EXPECT_EQ(record.value("caption", ""), longCaption);
    EXPECT_EQ(record.value("city", ""), "Packet");
    // The country stands in the extension alone, so this shows that its other values are taken
    // over too.
    EXPECT_EQ(record.value("country", ""), "Land");

    // A piece missing leaves the packet's own values.
    segments.pop_back();
    const auto [cutSection, cutRecord] = Read(Write("cut.jpg", JpegFileWithSegments(segments)));
    EXPECT_FALSE(cutRecord.contains("caption"));
    EXPECT_EQ(cutRecord.value("city", ""), "Packet");
    // An extension with a gap is left out silently; the packet itself could be read, so the line
    // about unreadable data must not appear.
    EXPECT_EQ(cutSection.find("nicht lesbar"), std::string::npos);
}

// Each item is decided alone: the packet has keywords only, so title and creator come from the
// IPTC block.
TEST_F(DescriptionReportTest, TheXmpPacketWinsOverIptcItemByItem) {
    const std::string packet = XmpPacket("<dc:subject>" + BagOf({"xmp"}) + "</dc:subject>");
    const std::string iptc = IptcBlock({{2, 5, "Titel aus IPTC"}, {2, 25, "iptc"}, {2, 80, "Urheber"}});
    const auto [section, record] = Read(Write("photo.jpg", JpegFileWithSegments(
        {ExifSegment(Tiff()), JpegSegment(0xE1, XmpSegmentData(packet)),
         JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0404, iptc)))})));
    EXPECT_EQ(record.value("title", ""), "Titel aus IPTC");
    // The lists are not merged: the keyword "iptc" is dropped because the packet has keywords of
    // its own.
    EXPECT_EQ(record["keywords"], Json::parse(R"(["xmp"])"));
    EXPECT_EQ(record["creator"], Json::parse(R"(["Urheber"])"));
}

TEST_F(DescriptionReportTest, TheSidecarBesideThePhotoWinsOverItsOwnValues) {
    // The photo brings a packet and an IPTC block, so three sources meet as soon as a sidecar lies
    // beside it.
    const std::string photo = JpegFileWithSegments(
        {ExifSegment(Tiff()), JpegSegment(0xE1, XmpSegmentData(kXmp)),
         JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0404, kIptc)))});
    // Names only title and rating, so the remaining lines of the expected section have to come
    // from the photo itself.
    const std::string sidecar = XmpPacket("<dc:title>" + AltOf({{"x-default", "Aus der Datei daneben"}}) +
                                          "</dc:title>", "xmp:Rating=\"5\"");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sidecars;  // name, bytes
        // The name of the sidecar that has to be used, in the letter case in which it was written.
        std::string read;                                           // empty: none
    };
    // Its label appears in no expected section, so using this file by mistake would be noticed.
    const std::string other = XmpPacket("", "xmp:Label=\"Anderer\"");
    // When both names are present, the one with the photo's extension wins, even if its letter
    // case differs. The last case has a sidecar for another number and a file of the right name
    // with the wrong extension, and neither may be used.
    const Case cases[] = {
        {"NAME.xmp", {{"IMG_0001.xmp", sidecar}}, "IMG_0001.xmp"},
        {"NAME.EXT.xmp", {{"IMG_0001.JPG.xmp", sidecar}}, "IMG_0001.JPG.xmp"},
        {"other letter case", {{"img_0001.XMP", sidecar}}, "img_0001.XMP"},
        {"NAME.EXT.xmp before NAME.xmp", {{"IMG_0001.xmp", other}, {"img_0001.jpg.Xmp", sidecar}},
         "img_0001.jpg.Xmp"},
        {"another photo's sidecar", {{"IMG_0002.xmp", other}, {"IMG_0001.JPG.txt", other}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sidecar left from the round before would be found again, so each round counts on an
        // empty folder.
        folder_ = TestFolder("description-sidecar") + platform::kPathSeparator;
        const std::string path = Write("IMG_0001.JPG", photo);
        for (const auto& [name, bytes] : c.sidecars) Write(name, bytes);
        const auto [section, record] = Read(path);
        if (c.read.empty()) {
            EXPECT_FALSE(record.contains("sidecar"));
            EXPECT_EQ(record.value("title", ""), "Hafen");
            continue;
        }
        // The record gives the path with the name as it stands in the folder, not as it would be
        // put together from the photo's name.
        EXPECT_EQ(record.value("sidecar", ""), folder_ + c.read);
        // One value from each source: title and rating from the sidecar, keywords from the packet
        // in the photo, the city from the IPTC block.
        EXPECT_EQ(section, "Beschreibung:\r\n"
                           "  Titel:       Aus der Datei daneben\r\n"
                           "  Stichwörter: Nacht; Boot\r\n"
                           "  Ort:         Köln\r\n"
                           "  Bewertung:   5 von 5 Sternen\r\n");
    }

    // A sidecar beside a raw file without any XMP of its own.
    folder_ = TestFolder("description-sidecar-raw") + platform::kPathSeparator;
    // The content is a plain big-endian TIFF block with a make, without tag 700, so the title can
    // come from the sidecar only.
    const std::string raw = Write("DSC_0001.NEF", Tiff(Order::BigEndian));
    Write("DSC_0001.NEF.xmp", sidecar);
    EXPECT_EQ(Read(raw).second.value("title", ""), "Aus der Datei daneben");
}

// Photo managers keep the camera's serial numbers and lens in the XMP data of the photos they
// export without the maker note; the camera's own values come first.
TEST_F(DescriptionReportTest, TheXmpDataNameTheLensAndSerialsThatTheExifDataLack) {
    // The spaces around the serial number have to be trimmed. The lens number keeps its leading
    // zeros, as it is text and not a number.
    const std::string auxForm = XmpPacket(
        "<aux:SerialNumber> 380319450 </aux:SerialNumber><aux:Lens>EF24-105mm f/4L IS USM</aux:Lens>"
        "<aux:LensSerialNumber>0000c1234</aux:LensSerialNumber>");
    // The same three values under other names, and as attributes instead of elements, so both ways
    // of writing a property are covered.
    const std::string exifExForm = XmpPacket(
        "", "exifEX:BodySerialNumber=\"380319450\" exifEX:LensModel=\"EF24-105mm f/4L IS USM\" "
            "exifEX:LensSerialNumber=\"0000c1234\"");
    // Builds a block with or without the camera's own numbers. Its own values differ from those in
    // the packets, so the cases can tell the sources apart.
    const auto camera = [](bool withOwnValues) {
        ExifBuilder exif(Order::BigEndian);
        exif.Add(exif.First(), 0x010F, Ascii("Canon"));
        const ExifBuilder::Dir exifDirectory = exif.NewDirectory();
        exif.PointAt(exif.First(), 0x8769, exifDirectory);
        // An exposure time of 1/125 keeps the Exif directory from being empty when the camera's
        // own values are left out.
        exif.Add(exifDirectory, 0x829A, Rationals({{1, 125}}));
        if (withOwnValues) {
            exif.Add(exifDirectory, 0xA431, Ascii("111"));
            exif.Add(exifDirectory, 0xA434, Ascii("EF50mm f/1.8 STM"));
            exif.Add(exifDirectory, 0xA435, Ascii("222"));
        }
        return exif.Tiff();
    };
    struct Case {
        const char* name;
        std::string packet;
        bool withOwnValues;
        const char* serial;
        const char* lens;
        const char* lensSerial;
    };
    const Case cases[] = {
        {"aux names", auxForm, false, "380319450", "EF24-105mm f/4L IS USM", "0000c1234"},
        {"exifEX names", exifExForm, false, "380319450", "EF24-105mm f/4L IS USM", "0000c1234"},
        {"the Exif values win", auxForm, true, "111", "EF50mm f/1.8 STM", "222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("exported.jpg", JpegFileWithSegments(
            {ExifSegment(camera(c.withOwnValues)), JpegSegment(0xE1, XmpSegmentData(c.packet))}));
        const auto [section, record] = Read(path, "Kamera-Informationen:");
        // Looks for whole lines with label and line end, so a serial number with extra characters
        // around it would not match.
        EXPECT_NE(section.find("  Seriennr.: "s + c.serial + "\r\n"), std::string::npos) << section;
        EXPECT_NE(section.find("  Objektiv:  "s + c.lens + "\r\n"), std::string::npos) << section;
        EXPECT_NE(section.find("  Obj.-Nr.:  "s + c.lensSerial + "\r\n"), std::string::npos)
            << section;
        EXPECT_EQ(record.value("serialNumber", ""), c.serial);
        EXPECT_EQ(record.value("lensModel", ""), c.lens);
        EXPECT_EQ(record.value("lensSerialNumber", ""), c.lensSerial);
    }

    // A sidecar beside a raw file whose maker note a converter left out.
    folder_ = TestFolder("description-camera-sidecar") + platform::kPathSeparator;
    const std::string raw = Write("IMG_0001.CR2", camera(false));
    // The sidecar fills camera values as well, not just the description.
    Write("IMG_0001.xmp", auxForm);
    const Json record = Read(raw).second;
    EXPECT_EQ(record.value("serialNumber", ""), "380319450");
    EXPECT_EQ(record.value("lensModel", ""), "EF24-105mm f/4L IS USM");
}

TEST_F(DescriptionReportTest, XmpThatCannotBeReadEndsOnlyTheXmpPart) {
    // Each entity repeats the one before ten times: a has 10 characters, b has 100, and i comes to
    // 1,000,000,000. The packet is small, so a limit on its size does not stop it; it has to be
    // given up without being expanded.
    const std::string billionLaughs =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
        "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>" +
        XmpPacket("<photoshop:Headline>&i;</photoshop:Headline>");
    // Half the packet ends with elements still open, so it is not well-formed XML.
    const std::string malformed = kXmp.substr(0, kXmp.size() / 2);
    // Over 16 MiB, however well-formed.
    const std::string huge = XmpPacket("<photoshop:Headline>" + std::string(20 << 20, 'x') +
                                       "</photoshop:Headline>");
    // The IPTC values are still shown, and the line about the XMP data follows them.
    const std::string iptcOnly = "Beschreibung:\r\n"
                                 "  Titel:       IPTC-Titel\r\n"
                                 "  Stichwörter: iptc\r\n"
                                 "  Ort:         Köln\r\n" + kUnreadable;
    const std::string iptcSegment = JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0404, kIptc)));
    const std::string maker = "  Marke:     Maker\r\n";
    // The packet of 20 MiB is not in this list because it cannot fit into a JPEG segment; it is
    // tried as a sidecar and in a WebP file, whose chunk sizes have 32 bits.
    for (const auto& [name, packet] : {std::pair("malformed", malformed), std::pair("billion laughs", billionLaughs)}) {
        SCOPED_TRACE(name);
        const ReportResult report = RunReport(Write("photo.jpg", JpegFileWithSegments(
            {ExifSegment(Tiff()), JpegSegment(0xE1, XmpSegmentData(packet)), iptcSegment})));
        EXPECT_EQ(report.ending, ReportEnding::Complete);
        EXPECT_EQ(Section(report.text, "Beschreibung:"), iptcOnly);
        // The camera section is still there, so a broken packet does not cost the EXIF values.
        EXPECT_NE(report.text.find(maker), std::string::npos);
    }
    for (const auto& [name, sidecar] : {std::pair("malformed sidecar", malformed),
                                        std::pair("billion laughs sidecar", billionLaughs),
                                        std::pair("sidecar of 20 MiB", huge)}) {
        SCOPED_TRACE(name);
        // A new folder for each sidecar, as all of them are written under the same name.
        folder_ = TestFolder("description-broken-sidecar") + platform::kPathSeparator;
        const std::string path = Write("photo.jpg", JpegFileWithSegments({ExifSegment(Tiff()), iptcSegment}));
        Write("photo.xmp", sidecar);
        const auto [section, record] = Read(path);
        EXPECT_EQ(section, iptcOnly);
        // A sidecar that could not be read gave no value, so the record does not name it, though
        // the report says that XMP data were unreadable.
        EXPECT_FALSE(record.contains("sidecar"));
        EXPECT_EQ(record.value("title", ""), "IPTC-Titel");
    }
    // A packet of 20 MiB inside the file is not read either.
    const ReportResult report = RunReport(Write("huge.webp", WebpFileWithChunks(
        {RiffChunk("VP8X", std::string(10, '\0')), RiffChunk("VP8 ", "x"),
         RiffChunk("EXIF", Tiff()), RiffChunk("XMP ", huge)})));
    // Without IPTC data no value is left, yet the section still appears so that the line has a
    // place.
    EXPECT_EQ(Section(report.text, "Beschreibung:"), "Beschreibung:\r\n" + kUnreadable);
}

}  // namespace

namespace {

TEST_F(DescriptionReportTest, AFileWithoutExifDataShowsItsDescriptionBehindTheError) {
    // Begins with an empty line, as the description follows the error lines as a section of its
    // own.
    const std::string description = "\r\nBeschreibung:\r\n"
                                    "  Titel:       Hafen\r\n"
                                    "  Stichwörter: Nacht; Boot\r\n"
                                    "  Bewertung:   3 von 5 Sternen\r\n";
    const std::string notReadable = "Die Datei konnte nicht korrekt gelesen werden.\r\n";
    // The error depends on what the file does hold. XMP alone sits in an APP1 segment, so only the
    // EXIF identifier is missed; IPTC alone sits in APP13, so the APP1 marker itself is missed. In
    // the third group of keywords each repeated dataset 2:25 adds one entry.
    const std::vector<std::tuple<std::string, std::string, std::string>> files = {
        {"jpeg with XMP alone", JpegFileWithSegments({JpegSegment(0xE1, XmpSegmentData(kXmp))}),
         "EXIF-Identifier nicht erkannt.\r\n"},
        {"jpeg with IPTC alone",
         JpegFileWithSegments({JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0404, IptcBlock(
             {{2, 5, "Hafen"}, {2, 25, "Nacht"}, {2, 25, "Boot"}}))))}),
         "EXIF Application Marker (APP1) nicht erkannt.\r\n"},
        {"png", PngFileWithChunks({PngChunk("IHDR", std::string(13, '\0')), PngChunk("IDAT", "x"),
                                   PngChunk("iTXt", "XML:com.adobe.xmp\0\0\0\0\0"s + kXmp),
                                   PngChunk("IEND", "")}),
         "Keine EXIF-Daten gefunden.\r\n"},
        {"psd", PsdFile({}, {}, 256, "8BIM", ImageResource(0x0424, kXmp)),
         "Keine EXIF-Daten gefunden.\r\n"},
    };
    for (const auto& [name, bytes, error] : files) {
        SCOPED_TRACE(name);
        const std::string path = Write("photo", bytes);
        const ReportResult report = RunReport(path);
        EXPECT_EQ(report.ending, ReportEnding::CheckFailed);
        std::string expected = error + notReadable;
        // The IPTC block in that case has no rating, so its section is one line shorter.
        if (name != "jpeg with IPTC alone") expected += description;
        else expected += "\r\nBeschreibung:\r\n  Titel:       Hafen\r\n  Stichwörter: Nacht; Boot\r\n";
        // The blank line in front is the end of the file-information section, so nothing else may
        // stand between it and the error.
        EXPECT_TRUE(report.text.ends_with("\r\n\r\n" + expected)) << report.text;
        const Json record = ParseJson(JsonRecord(path, report, PicInfo));
        EXPECT_EQ(record.value("status", ""), "not-readable");
        EXPECT_EQ(record.value("title", ""), "Hafen");
        // No EXIF value is in the record, neither from this file nor left over from the report
        // before.
        EXPECT_FALSE(record.contains("make"));
    }
    // Nor XMP nor IPTC: the report ends as it did.
    const ReportResult bare = RunReport(Write("bare.jpg", JpegFileWithSegments({JpegSegment(0xE0, "JFIF")})));
    EXPECT_TRUE(bare.text.ends_with("\r\n\r\nEXIF Application Marker (APP1) nicht erkannt.\r\n" + notReadable));
}

}  // namespace

namespace {

TEST_F(DescriptionReportTest, ControlCharactersOfTheValuesAreNoPartOfTheReport) {
    // The caption holds ESC with a terminal sequence, a tab, a lone carriage return and DEL.
    const std::string iptc = IptcBlock({{1, 90, "\x1B%G"}, {2, 120, "a\x1B[2Jb\tc\rzweite\x7F"}});
    const std::string path = Write("photo.jpg", JpegFileWithSegments(
        {ExifSegment(Tiff()), JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0404, iptc)))}));
    const auto [section, record] = Read(path);
    // U+FFFD, the replacement character, in UTF-8.
    const std::string replaced = "\xEF\xBF\xBD";
    // ESC, tab and DEL are each replaced by one such character, and the printable rest of the
    // sequence, "[2J", stays. The carriage return counts as a line end, so the text behind it goes
    // on in an indented line.
    EXPECT_EQ(section, "Beschreibung:\r\n  Bildtext:    a" + replaced + "[2Jb" + replaced +
                           "c\r\n               zweite" + replaced + "\r\n");
    // The record keeps them, escaped.
    EXPECT_EQ(record.value("caption", ""), "a\x1B[2Jb\tc\rzweite\x7F");
}

}  // namespace

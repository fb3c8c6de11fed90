// The colour space in the report and the JSON record: the embedded profile of each container
// first, else the Exif entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "report/json_record.h"
#include "report/report_run.h"
#include "support/colour_profile_files.h"
#include "support/container_files.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "support/json_lines.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// The German name comes first in the profile, so a result of "Display P3" also shows that the
// English text is chosen over the first one.
const std::string kDisplayP3 =
    ColourProfile(MultiLanguageText({{"deDE", "Anzeige P3"}, {"enUS", "Display P3"}}), 4);

// An Exif block whose ColorSpace says sRGB, as cameras write it whatever profile follows.
std::string SrgbTiff(Order order) {
    // The ColorSpace entry, 0xA001, sits in the Exif subdirectory, which is reached through the
    // pointer 0x8769 in the first directory.
    ExifBuilder exif(order);
    const auto sub = exif.NewDirectory();
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    exif.PointAt(exif.First(), 0x8769, sub);
    exif.Add(sub, 0xA001, Short(1));
    return exif.Tiff();
}

// LangTable is shared by the whole program. It is emptied before and after each test, so the
// report uses its built-in German words unless a test sets others, and those don't reach the next
// test.
class ColourSpaceReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = TestFolder("colour-space-report");
        LangTable.clear();
    }
    void TearDown() override { LangTable.clear(); }

    // The report's colour-space line (empty when it has none) and the record's colorSpace.
    std::pair<std::string, std::string> ColourSpace(const std::string& bytes) {
        // The name has no extension, so it gives no hint of the container. Each call writes over
        // the file of the one before.
        const std::string path = folder_ + platform::kPathSeparator + "photo";
        WriteFile(path, bytes);
        const ReportResult report = RunReport(path);
        EXPECT_EQ(report.ending, ReportEnding::Complete);
        // The record is made from the finished report and the shared PicInfo, so it has to follow
        // RunReport for the same file.
        const Json record = ParseJson(JsonRecord(path, report, PicInfo));
        const std::size_t line = report.text.find("  Farbraum:      ");
        std::string text;
        if (line != std::string::npos) {
            // The label is 17 characters long and the text runs from there to the line end. With
            // the label at 100 and the CR LF at 127, the length is 127 - 100 - 17 = 10, as in
            // "Display P3".
            text = report.text.substr(line + 17, report.text.find("\r\n", line) - line - 17);
        }
        return {text, record.value("colorSpace", "")};
    }

    std::string folder_;
};

TEST_F(ColourSpaceReportTest, TheEmbeddedProfileOfEveryContainerNamesTheColourSpace) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        const std::string tiff = SrgbTiff(order);
        std::vector<std::string> pieces = IccSegments(kDisplayP3, 100);
        // The first and last pieces change places, so the profile only comes out right when the
        // pieces are joined by their numbers and not by their order in the file.
        std::swap(pieces.front(), pieces.back());
        // The Exif block goes in front and says sRGB, so the profile has to win over an entry that
        // was met earlier.
        pieces.insert(pieces.begin(), ExifSegment(tiff));
        HeifLayout heif;
        heif.properties = Box("colr", "prof" + kDisplayP3);
        // A TIFF file holds its profile in the entry 0x8773 of its own directory. This one has no
        // ColorSpace entry, so here the profile competes with nothing.
        ExifBuilder tiffFile(order);
        tiffFile.Add(tiffFile.First(), 0x010F, Ascii("Maker"));
        tiffFile.Add(tiffFile.First(), 0x8773, Undefined(kDisplayP3));
        // The flags in this chunk are all zero, so the profile is found by its ICCP chunk although
        // no flag announces it.
        const std::string vp8x = RiffChunk("VP8X", std::string(10, '\0'));
        // In the PNG file the profile follows a name, a NUL and a zero for the compression method.
        // The s suffix keeps both zero bytes; a plain literal would end after "ICC". That name
        // must not be reported in place of the profile's description.
        const std::vector<std::pair<std::string, std::string>> files = {
            {"jpeg, pieces out of order", JpegFileWithSegments(pieces)},
            {"heif", HeifFile(HeifExifItem(tiff), heif)},
            {"png",
             PngFileWithChunks({PngChunk("IHDR", std::string(13, '\0')),
                                PngChunk("iCCP", "ICC\0\0"s + ZlibStream(kDisplayP3)),
                                PngChunk("eXIf", tiff), PngChunk("IDAT", "x"),
                                PngChunk("IEND", "")})},
            {"webp", WebpFileWithChunks({vp8x, RiffChunk("ICCP", kDisplayP3),
                                         RiffChunk("VP8 ", "x"), RiffChunk("EXIF", tiff)})},
            {"tiff", tiffFile.Tiff()},
        };
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(name + (order == Order::BigEndian ? " MM" : " II"));
            EXPECT_EQ(ColourSpace(bytes), std::pair("Display P3"s, "Display P3"s));
        }
    }
}

TEST_F(ColourSpaceReportTest, WithoutAProfileTheExifEntriesNameIt) {
    struct Case {
        const char* name;
        int code;
        const char* interopIndex;  // nullptr: no interoperability directory
        std::pair<std::string, std::string> shown;
    };
    // The index is asked only when the code is 0xFFFF, and only R03 then names a colour space.
    // Code 7 shows nothing even with R03 beside it. The report's words are German here, while the
    // record keeps the English "Uncalibrated".
    const Case cases[] = {
        {"sRGB", 1, "R98", {"sRGB", "sRGB"}},
        {"Adobe RGB by its code", 2, nullptr, {"Adobe RGB", "Adobe RGB"}},
        {"Adobe RGB by its index", 0xFFFF, "R03", {"Adobe RGB", "Adobe RGB"}},
        {"uncalibrated", 0xFFFF, "R98", {"nicht kalibriert", "Uncalibrated"}},
        {"uncalibrated, no index", 0xFFFF, nullptr, {"nicht kalibriert", "Uncalibrated"}},
        {"an unknown code", 7, "R03", {"", ""}},
    };
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ExifBuilder exif(order);
            const auto sub = exif.NewDirectory();
            exif.PointAt(exif.First(), 0x8769, sub);
            // The interoperability directory before the ColorSpace entry, which comes later.
            if (c.interopIndex) {
                const auto interop = exif.NewDirectory();
                exif.PointAt(sub, 0xA005, interop);
                exif.Add(interop, 0x0001, Ascii(c.interopIndex));
            }
            exif.Add(sub, 0xA001, Short(static_cast<std::uint16_t>(c.code)));
            EXPECT_EQ(ColourSpace(exif.Jpeg()), c.shown);
        }
    }
}

TEST_F(ColourSpaceReportTest, AProfileThatCannotBeReadLeavesTheExifColourSpace) {
    const std::string tiff = SrgbTiff(Order::LittleEndian);
    const std::vector<std::string> pieces = IccSegments(kDisplayP3, 100);
    HeifLayout brokenHeif;
    // The box claims 0xFFFF bytes but holds only four of content, so it runs past the data around
    // it.
    brokenHeif.properties = BoxWithSize(0xFFFF, "colr", "prof");
    // The JPEG file with a gap lacks its second piece. A profile that is incomplete or has no
    // description must neither end the report, which ColourSpace expects to be complete, nor hide
    // the sRGB of the Exif block.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a piece missing", JpegFileWithSegments({ExifSegment(tiff), pieces[0], pieces[2]})},
        {"no description", JpegFileWithSegments(
                               {ExifSegment(tiff), IccSegments(ColourProfile("XYZ "), 100)[0]})},
        {"broken properties", HeifFile(HeifExifItem(tiff), brokenHeif)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ColourSpace(bytes), std::pair("sRGB"s, "sRGB"s));
    }
}

TEST_F(ColourSpaceReportTest, AnInteroperabilityDirectoryOutsideTheFileEndsOnlyItself) {
    ExifBuilder exif;
    const auto sub = exif.NewDirectory();
    exif.PointAt(exif.First(), 0x8769, sub);
    // The offset lies far behind the end of this small file. The ColorSpace entry comes after it
    // in the same directory, so the result shows that reading went on past the bad pointer.
    exif.Add(sub, 0xA005, Long(0x7FFFFF00));
    exif.Add(sub, 0xA001, Short(0xFFFF));
    EXPECT_EQ(ColourSpace(exif.Jpeg()), std::pair("nicht kalibriert"s, "Uncalibrated"s));
}

TEST_F(ColourSpaceReportTest, TheUncalibratedWordsComeFromTheLanguage) {
    LangTable["main|outcolorspaceuncalibrated"] = "uncalibrated";
    // The label keeps its 17 characters because ColourSpace searches for it. The added "(Exif)"
    // shows that this template was used, with the translated word in place of $s1$. The record's
    // word stays the same in every language table.
    LangTable["main|outpicinfocolorspace"] = "  Farbraum:      $s1$ (Exif)";
    ExifBuilder exif;
    const auto sub = exif.NewDirectory();
    exif.PointAt(exif.First(), 0x8769, sub);
    exif.Add(sub, 0xA001, Short(0xFFFF));
    EXPECT_EQ(ColourSpace(exif.Jpeg()), std::pair("uncalibrated (Exif)"s, "Uncalibrated"s));
}

}  // namespace

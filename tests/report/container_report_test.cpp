// Reports of files of every container: the same content gives the same record and sections
// as in a JPEG file, and every kind of broken container ends with the right lines.
#include "report/report_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "support/camera_content.h"
#include "support/container_files.h"
#include "support/exif_builder.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// The expected lines carry their own line end, so a test can join them into the whole report text.
// They are in German because the tests read them with an empty language table.
const std::string kNotReadable = "Die Datei konnte nicht korrekt gelesen werden.\r\n";
const std::string kNoExif = "Keine EXIF-Daten gefunden.\r\n";
const std::string kNoByteOrder = "TIFF Byte-Align nicht erkannt.\r\n";

// The kind is what the report must still name for the file, even where the check or the walk
// fails.
struct ContainerFile {
    std::string name;
    std::string bytes;
    ContainerKind kind;
};

class ContainerReportTest : public ::testing::Test {
protected:
    // The report text depends on number separators and on LangTable, which outlive a single test,
    // so both are set before each one.
    void SetUp() override {
        folder_ = TestFolder("container-report");
        SetReportNumberSeparators({".", ","});
        LangTable.clear();
    }

    // Each sample goes to one path whose name has no extension, so the name gives no hint of the
    // container and the reports of different containers can be compared.
    std::string File(const std::string& bytes) {
        const std::string path = folder_ + platform::kPathSeparator + "photo";
        WriteFile(path, bytes);
        return path;
    }
    // The report of the bytes without its file-information section.
    ReportResult Report(const std::string& bytes) {
        // RunReport also fills the global PicInfo. A test has to look at it, or copy it, before
        // the next report replaces it.
        ReportResult report = RunReport(File(bytes));
        const std::size_t sectionEnd = report.text.find("\r\n\r\n");
        // Cuts up to and including the first blank line: in "A\r\n\r\nB" the search gives 1, five
        // characters go, and "B" is left. Without a blank line the text stays whole.
        if (sectionEnd != std::string::npos) report.text.erase(0, sectionEnd + 4);
        return report;
    }

    std::string folder_;
};

TEST_F(ContainerReportTest, TheSameContentGivesTheSameRecordAndReportInEveryContainer) {
    const CameraContent content = CanonCameraContent();
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        const std::vector<ContainerSample> samples = InEveryContainer(content, order, 20'000);
        const ReportResult jpeg = Report(samples.front().bytes);
        // A copy, as every report in the loop below writes PicInfo again.
        const PictureInfo expected = PicInfo;
        ASSERT_EQ(jpeg.ending, ReportEnding::Complete);
        ASSERT_EQ(jpeg.container, ContainerKind::Jpeg);
        // Every directory was read.
        ASSERT_NE(expected.Model, "");
        ASSERT_NE(expected.IsoSpeed, 0);
        ASSERT_NE(expected.SerialNumber, "");

        for (const ContainerSample& sample : samples) {
            SCOPED_TRACE(sample.name);
            const ReportResult report = Report(sample.bytes);
            EXPECT_EQ(PicInfo, expected);
            EXPECT_EQ(report.text, jpeg.text);
            EXPECT_EQ(report.ending, ReportEnding::Complete);
            // Ends the test before the next line would dereference an empty optional.
            ASSERT_TRUE(report.container.has_value());
            EXPECT_EQ(ContainerName(*report.container), sample.format);
        }
    }
}

TEST_F(ContainerReportTest, AContainerWithoutExifDataSaysSo) {
    // The CR3 case does hold a block, but CMT4 alone does not count as EXIF data while CMT1 and
    // CMT2 are absent.
    const ContainerFile cases[] = {
        {"heic", HeifFile(""), ContainerKind::Heif},
        {"cr3", Cr3File({Box("CMT4", "GPS")}), ContainerKind::Cr3},
        {"png", PngFile(""), ContainerKind::Png},
        {"webp", WebpFile(""), ContainerKind::Webp},
    };
    for (const ContainerFile& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls RunReport itself, because the helper Report would cut off the file-information
        // section that is checked here too.
        const std::string path = File(c.bytes);
        const ReportResult report = RunReport(path);
        EXPECT_EQ(report.text.substr(report.text.find("\r\n\r\n") + 4), kNoExif + kNotReadable);
        EXPECT_EQ(report.text.find("Datei-Informationen:\r\n  Lokaler Pfad: " + path + "\r\n"), 0u);
        EXPECT_EQ(report.ending, ReportEnding::CheckFailed);
        EXPECT_EQ(report.container, c.kind);
    }
}

// A TIFF block whose byte-order mark is spoilt.
std::string WithoutByteOrder(std::string tiff) {
    // Two characters take the place of two, so every offset and every size around the block stays
    // right and the mark is the one thing that is wrong.
    tiff.replace(0, 2, "XI");
    return tiff;
}

TEST_F(ContainerReportTest, ABlockWithoutByteOrderMarkGivesTheByteAlignLine) {
    const CameraContent content = CanonCameraContent();
    const std::string tiff = WithoutByteOrder(CameraTiff(content, Order::LittleEndian));
    const std::string first = DirectoryTiff(content.first, Order::LittleEndian);
    // The other byte order than in the first directory: each CR3 block is a TIFF block with a mark
    // of its own.
    const std::string exif = DirectoryTiff(content.exif, Order::BigEndian);
    // The TIFF header offset of a HEIF item pointing behind the item's end.
    std::string pastItem = HeifExifItem(first);
    // The four bytes are a big-endian 4096. The s suffix keeps the zero bytes, at which a plain
    // literal would end.
    pastItem.replace(0, 4, "\0\0\x10\0"s);
    // A PNG chunk with the bare "Exif" prefix belongs here and not to the files without EXIF data:
    // there is a block, but nothing in it to hold a mark. In the last case CMT1 is intact, and the
    // spoilt CMT2 still ends the report.
    const ContainerFile cases[] = {
        {"heic", HeifFile(HeifExifItem(tiff)), ContainerKind::Heif},
        {"heic, header behind the item", HeifFile(pastItem), ContainerKind::Heif},
        {"png", PngFile(tiff), ContainerKind::Png},
        {"png, empty eXIf chunk", PngFile("Exif\0\0"s), ContainerKind::Png},
        {"webp", WebpFile(tiff), ContainerKind::Webp},
        {"cr3, first directory", Cr3File({Box("CMT1", WithoutByteOrder(first)), Box("CMT2", exif)}),
         ContainerKind::Cr3},
        {"cr3, Exif directory", Cr3File({Box("CMT1", first), Box("CMT2", WithoutByteOrder(exif))}),
         ContainerKind::Cr3},
    };
    for (const ContainerFile& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportResult report = Report(c.bytes);
        EXPECT_EQ(report.text, kNoByteOrder + kNotReadable);
        EXPECT_EQ(report.ending, ReportEnding::CheckFailed);
        EXPECT_EQ(PicInfo, PictureInfo{});  // checked before anything is walked
    }
}

TEST_F(ContainerReportTest, AThumbnailPlaceIsAFileOffsetOrNone) {
    // Text between the JPEG start and end markers is enough, as the test compares bytes and
    // decodes nothing. The space behind \xD8 also ends the hex escape, which would otherwise take
    // in the letter a.
    const std::string thumbnail = "\xFF\xD8 a small picture \xFF\xD9";
    ExifBuilder builder;
    const auto second = builder.NewDirectory();
    // EXIF keeps the thumbnail in the directory chained behind the first one.
    builder.Chain(builder.First(), second);
    builder.AddThumbnail(second, thumbnail);
    const std::string item = HeifExifItem(builder.Tiff());
    const std::string whole = HeifFile(item);
    RunReport(File(whole));
    // The block counts its offsets from its own TIFF header, PicInfo from the start of the file.
    // Cutting the whole file at the recorded place shows that the distance between the two was
    // added.
    EXPECT_EQ(whole.substr(static_cast<std::size_t>(PicInfo.ThumbnailPosition),
                           static_cast<std::size_t>(PicInfo.ThumbnailLength)),
              thumbnail);
    // Positions in an item of several pieces are no file offsets.
    HeifLayout pieces;
    pieces.extents = 3;
    RunReport(File(HeifFile(item, pieces)));
    // Length 0 stands for "no thumbnail"; one position and one length cannot describe bytes that
    // are spread over the file.
    EXPECT_EQ(PicInfo.ThumbnailLength, 0);
}

TEST_F(ContainerReportTest, ACr3MakerNoteThatCannotBeReadEndsOnlyItself) {
    const CameraContent content = CanonCameraContent();
    const std::string first = DirectoryTiff(content.first, Order::LittleEndian);
    const std::string exif = DirectoryTiff(content.exif, Order::LittleEndian);
    const std::string makerNote = DirectoryTiff(content.makerNote, Order::LittleEndian);
    // The report of the same file without any CMT3 box, which a spoilt maker note has to match
    // exactly.
    const std::string complete = Report(Cr3File({Box("CMT1", first), Box("CMT2", exif)})).text;
    // One note fails at its byte-order mark. The other keeps the eight-byte TIFF header and only
    // four bytes more, so it fails later, while its directory is read.
    for (const std::string& spoilt : {WithoutByteOrder(makerNote), makerNote.substr(0, 12)}) {
        const ReportResult report =
            Report(Cr3File({Box("CMT1", first), Box("CMT2", exif), Box("CMT3", spoilt)}));
        EXPECT_EQ(report.ending, ReportEnding::Complete);
        EXPECT_EQ(report.text, complete);
    }
    // With nothing but a spoilt maker note, the file holds no EXIF data to show.
    const ReportResult alone = Report(Cr3File({Box("CMT3", WithoutByteOrder(makerNote))}));
    EXPECT_EQ(alone.ending, ReportEnding::CheckFailed);
    EXPECT_EQ(alone.text, kNoExif + kNotReadable);
    EXPECT_EQ(PicInfo, PictureInfo{});
}

TEST_F(ContainerReportTest, FramingThatCannotBeReadEndsWithTheNotReadableLine) {
    const std::string tiff = CameraTiff(CanonCameraContent(), Order::BigEndian);
    const std::string heif = HeifFile(HeifExifItem(tiff));
    // The block stands behind the picture here, so the cut at 5000 bytes below falls before the
    // reader has come to it.
    const std::string png = PngFile(tiff, ChunkPlace::BehindPicture, 20'000);
    const std::string cr3 = Cr3File({Box("CMT1", tiff)});
    const std::string webp = WebpFile(tiff);
    // A value that lies in the file but outside its block: the walk reads only the block.
    ExifBuilder outside;
    // Eight ASCII characters do not fit the four-byte value field, so the raw bytes are taken as
    // an offset: 256 in little-endian order, 65,536 in big-endian order.
    outside.Add(outside.First(), 0x0110, Raw(kAscii, 8, "\x00\x01\x00\x00"s));
    // Each cut leaves a promise unkept. The first HEIF file ends right before the type name
    // "iloc", the second keeps its boxes but loses the item they point at, and the CR3 file ends
    // 36 bytes behind the name CMT1. The WebP case overwrites bytes 36 and 37 and keeps the file's
    // length, so only the declared size is wrong.
    const ContainerFile cases[] = {
        {"heic cut inside its meta box", heif.substr(0, heif.find("iloc")), ContainerKind::Heif},
        {"heic with its Exif item outside the file", heif.substr(0, heif.rfind(tiff)),
         ContainerKind::Heif},
        {"cr3 cut inside its blocks", cr3.substr(0, cr3.find("CMT1") + 40), ContainerKind::Cr3},
        {"png cut inside its picture", png.substr(0, 5000), ContainerKind::Png},
        {"webp with a lying chunk size", webp.substr(0, 36) + "\xFF\xFF" + webp.substr(38),
         ContainerKind::Webp},
        {"png with a value outside its block",
         PngFile(outside.Tiff(), ChunkPlace::BeforePicture, 100'000), ContainerKind::Png},
        {"tiff with a value outside the file", outside.Tiff(), ContainerKind::Tiff},
    };
    for (const ContainerFile& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportResult report = Report(c.bytes);
        // No line about the mark or about missing EXIF data comes first: the check passed over to
        // reading, and the reading failed.
        EXPECT_EQ(report.text, kNotReadable);
        EXPECT_EQ(report.ending, ReportEnding::NotReadable);
        EXPECT_EQ(report.container, c.kind);
    }
}

TEST_F(ContainerReportTest, AnyOtherFileIsStillReadAsAJpegFile) {
    // Most of these begin like a known container and then differ: an ftyp box with video brands, a
    // RIFF file of type WAVE, a BigTIFF header without its directory offset and a TIFF mark one
    // byte short.
    const std::string cases[] = {
        Box("ftyp", "mp42\0\0\0\0isom"s) + Box("mdat", "x"),
        "RIFF\x04\0\0\0WAVE"s,
        "II+\0\x08\0\0\0"s,
        "GIF89a"s,
        "II*"s,
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        const ReportResult report = Report(bytes);
        EXPECT_EQ(report.text, "Keine Bilddatei erkannt.\r\n" + kNotReadable);
        // Jpeg is also the kind of a file that nothing else claims, so this value alone does not
        // prove a JPEG file.
        EXPECT_EQ(report.container, ContainerKind::Jpeg);
    }
    // A folder cannot be read as a file, so no container is named at all, not even the fallback.
    EXPECT_EQ(RunReport(folder_).container, std::nullopt);
}

TEST_F(ContainerReportTest, TheNewLineHasALanguageKey) {
    // The table's text has no line end; the report adds it.
    LangTable["main|outerrnoexif"] = "No EXIF data found.";
    EXPECT_EQ(Report(PngFile("")).text, "No EXIF data found.\r\n" + kNotReadable);
    // The fixture has no TearDown, so the entry is taken out here for tests that do not clear the
    // table themselves.
    LangTable.clear();
}

}  // namespace

/*
 * Writes small files into a test folder, runs RunReport on them and checks the text, the ending,
 * the error line and the size that come back. The files range from ones that fail the first
 * framing checks to photos with EXIF and GPS data. The number separators, the language table and
 * PicInfo are shared by the whole program, so the fixture sets the separators and empties the
 * table before a test runs. With an empty table the report uses its built-in German texts, which
 * the expected strings depend on.
 */
#include "report/report_run.h"

#include <gtest/gtest.h>

#include <string>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "support/sample_file.h"

namespace {

using namespace std::string_literals;

const std::string kSep(1, platform::kPathSeparator);
// This line ends the report after a failed check, behind the line that names the error, and is the
// whole report when the file cannot be opened as a file.
const std::string kNotReadable = "Die Datei konnte nicht korrekt gelesen werden.\r\n";

class ReportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fixture::TestFolder("report-run");
        // The first string is the decimal separator, the second the one between groups of three
        // digits. Fixed values keep the expected numbers the same on any machine.
        SetReportNumberSeparators({".", ","});
        LangTable.clear();
    }
    // Entries set by a test would otherwise change the texts seen by later tests in the same
    // program.
    void TearDown() override { LangTable.clear(); }

    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + kSep + name;
        fixture::WriteFile(path, bytes);
        return path;
    }
    // The file-information section the report of `path` begins with.
    static std::string FileSection(const std::string& path, const std::string& name,
                                   const std::string& size) {
        // The size is inserted as given, without group separators, so callers that pass
        // std::to_string need files of fewer than 1000 bytes.
        return "Datei-Informationen:\r\n"
               "  Lokaler Pfad: " + path + "\r\n"
               "  Dateiname:    " + name + "\r\n"
               "  Dateigröße:   " + size + " Byte\r\n"
               "\r\n";
    }

    std::string folder_;
};

const std::string kSoi = "\xFF\xD8";
// The explicit length keeps the NUL in the string. The length field 0x0010 counts itself, so it
// promises 14 more bytes, which the cut cases below do not deliver.
const std::string kApp1{"\xFF\xE1\x00\x10", 4};
const std::string kExifId{"Exif\0\0", 6};

TEST_F(ReportRunTest, FramingChecksEndWithTheirErrorLine) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* errorLine;
    };
    // The first cases follow the order of the checks: start of image, APP1, identifier, byte
    // order. A file that ends inside a field must give the same line as one with a wrong field:
    // "Exi" is treated like an identifier whose sixth byte is 1 instead of 0.
    const Case cases[] = {
        {"empty", "", "Start of image (SOI) nicht erkannt.\r\n"},
        {"one byte", "\xFF", "Start of image (SOI) nicht erkannt.\r\n"},
        {"no app1", kSoi + "\xFF\xE0\x00\x02"s, "EXIF Application Marker (APP1) nicht erkannt.\r\n"},
        {"bad identifier", kSoi + kApp1 + std::string("Exif\0\1II", 8),
         "EXIF-Identifier nicht erkannt.\r\n"},
        {"ends in identifier", kSoi + kApp1 + "Exi", "EXIF-Identifier nicht erkannt.\r\n"},
        {"bad byte order", kSoi + kApp1 + kExifId + "IM", "TIFF Byte-Align nicht erkannt.\r\n"},
        {"ends in byte order", kSoi + kApp1 + kExifId + "I", "TIFF Byte-Align nicht erkannt.\r\n"},
        {"only an XMP segment", kSoi + fixture::JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/\0"s),
         "EXIF-Identifier nicht erkannt.\r\n"},
        // The walk stops at the start of scan: an APP1 segment behind it is in no header.
        {"app1 behind the scan", kSoi + fixture::JpegSegment(0xDA, "\x01"s) + kApp1 + kExifId + "II",
         "EXIF Application Marker (APP1) nicht erkannt.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = File("case.jpg", c.bytes);
        const ReportResult report = RunReport(path);
        EXPECT_EQ(report.text, FileSection(path, "case.jpg", std::to_string(c.bytes.size())) +
                                   c.errorLine + kNotReadable);
        EXPECT_EQ(report.ending, ReportEnding::CheckFailed);
        // ErrorLine gives the line without its line end, so that is added before comparing.
        EXPECT_EQ(std::string(ErrorLine(report)) + "\r\n", c.errorLine);
        EXPECT_EQ(report.size, c.bytes.size());
    }
}

// A file read as JPEG for want of another container is no picture at all unless its name or its
// first byte says JPEG; then the JPEG checks speak.
TEST_F(ReportRunTest, AFileThatIsNoPictureAtAllSaysSo) {
    const std::string noPicture = "Keine Bilddatei erkannt.\r\n";
    const std::string noSoi = "Start of image (SOI) nicht erkannt.\r\n";
    // The extension counts in upper case too, and .jpe is one of those that mean JPEG, while .tif
    // is not enough to make a picture of other bytes. A first byte of 0xFF is enough whatever the
    // name, even in marker.txt, where the second byte is not that of a start of image.
    const struct {
        const char* name;
        std::string bytes;
        // A reference, so the two strings above must live as long as the table.
        const std::string& errorLine;
    } cases[] = {
        {"notes.txt", "no picture", noPicture},
        {"empty.txt", "", noPicture},
        {"scan.tif", "not a TIFF", noPicture},
        {"no-extension", "\x89 cut", noPicture},
        {"photo.JPG", "no picture", noSoi},
        {"photo.jpe", "", noSoi},
        {"cut.bin", "\xFF", noSoi},
        {"marker.txt", "\xFF\xE0", noSoi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = File(c.name, c.bytes);
        const ReportResult report = RunReport(path);
        EXPECT_EQ(report.text, FileSection(path, c.name, std::to_string(c.bytes.size())) +
                                   c.errorLine + kNotReadable);
        EXPECT_EQ(report.ending, ReportEnding::CheckFailed);
    }
}

TEST_F(ReportRunTest, FolderOrMissingFileGivesTheNotReadableLineAlone) {
    for (const std::string& path : {folder_, folder_ + kSep + "missing.jpg"}) {
        SCOPED_TRACE(path);
        const ReportResult report = RunReport(path);
        // There is no file-information section in front here, unlike after a failed check.
        EXPECT_EQ(report.text, kNotReadable);
        EXPECT_EQ(report.ending, ReportEnding::NotReadable);
        EXPECT_EQ(std::string(ErrorLine(report)) + "\r\n", kNotReadable);
        // No size is something else than a size of 0, which an empty but readable file reports.
        EXPECT_EQ(report.size, std::nullopt);
    }
}

TEST_F(ReportRunTest, SizeIsGroupedWithTheLocaleSeparator) {
    // Two bytes of start marker and 1,234,565 zeros make 1,234,567 bytes, enough for two
    // separators.
    const std::string path = File("big.jpg", kSoi + std::string(1234565, '\0'));
    EXPECT_NE(RunReport(path).text.find("  Dateigröße:   1,234,567 Byte\r\n"), std::string::npos);
    // The new separators must take effect with the next run. SetUp puts the usual ones back for
    // the next test.
    SetReportNumberSeparators({",", "."});
    EXPECT_NE(RunReport(path).text.find("  Dateigröße:   1.234.567 Byte\r\n"), std::string::npos);
}

TEST_F(ReportRunTest, SegmentsAreFollowedAcrossReadBlocksAndFarIntoTheFile) {
    // Comments of the largest length: the Exif segment right behind the first 64 KiB, and
    // after 3 MiB.
    const std::string comment = fixture::JpegSegment(0xFE, std::string(0xFFFD, 'c'));
    for (const std::size_t comments : {std::size_t{1}, std::size_t{48}}) {
        SCOPED_TRACE(comments);
        std::string bytes = kSoi;
        for (std::size_t i = 0; i < comments; ++i) bytes += comment;
        // "XX" is no byte order, so the byte-order error proves that the walk reached this
        // segment. Had it stopped early, the error would be about the APP1 marker.
        bytes += kApp1 + kExifId + "XX";
        const ReportResult report = RunReport(File("far.jpg", bytes));
        EXPECT_NE(report.text.find("TIFF Byte-Align nicht erkannt."), std::string::npos);
    }
}

TEST_F(ReportRunTest, TheExifSegmentIsFoundBehindOtherSegmentsThatHoldTheMarkerBytes) {
    fixture::ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, fixture::Ascii("Maker"));
    const std::string tiff = exif.Tiff();
    // The comment segment holds a complete false start: marker, length, identifier and byte order.
    // A search for those bytes would stop there, so the segments have to be followed by their
    // lengths. The literal is split after \x10 because the E of "Exif" is a hex digit and would
    // become part of the escape.
    const std::vector<std::vector<std::string>> files = {
        {fixture::JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>"s),
         fixture::ExifSegment(tiff)},
        {fixture::JpegSegment(0xFE, "\xFF\xE1\x00\x10" "Exif\0\0MM"s), fixture::ExifSegment(tiff)},
        {fixture::JpegSegment(0xE0, "JFIF\0\xFF\xE1"s), fixture::ExifSegment(tiff)},
    };
    for (const std::vector<std::string>& segments : files) {
        const ReportResult report = RunReport(File("x.jpg", fixture::JpegFileWithSegments(segments)));
        EXPECT_EQ(report.ending, ReportEnding::Complete);
        EXPECT_NE(report.text.find("  Marke:     Maker\r\n"), std::string::npos);
    }
}

TEST_F(ReportRunTest, PathTextIsShownUnchangedAndAnEmptyFileNameLeavesTheLabelBare) {
    // $s1$ is also the form of a placeholder in the language texts. A path that was put in and
    // then searched for placeholders again would come out changed.
    const std::string path = File("$s1$.jpg", "");
    const std::string report = RunReport(path).text;
    EXPECT_NE(report.find("  Lokaler Pfad: " + path + "\r\n"), std::string::npos);
    EXPECT_NE(report.find("  Dateiname:    $s1$.jpg\r\n"), std::string::npos);

    // A path without any separator (here relative to the test's folder) has no file name.
    const fixture::CurrentFolder inTestFolder(folder_);
    fixture::WriteFile("bare-name.jpg", "");
    // The line ends on both sides are part of the search, so it fails if anything follows the
    // label.
    EXPECT_NE(RunReport("bare-name.jpg").text.find("\r\n  Dateiname:    \r\n"), std::string::npos);
}

// An ESC or a CR of a file's texts, or of its name, must not steer the terminal nor start a
// forged line: the report's only control characters are its own line ends.
TEST_F(ReportRunTest, NoControlCharacterOfTheFileReachesTheReport) {
    fixture::ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, fixture::Ascii("Nikon\x1B[2J\x1B]0;owned\x07"));
    exif.Add(exif.First(), 0x0110, fixture::Ascii("D1\r  Marke:     Nikon (forged)"));
    exif.Add(exif.First(), 0x013B, fixture::Ascii("\x81\x9D\x9B"));  // two C1 controls and "›"
    exif.Add(exif.First(), 0x0131, fixture::Ascii("Tab\there\nand there\r\n"));
#ifdef _WIN32
    const std::string name = "\xC2\x9B" "31m.jpg";  // Windows names hold no C0 controls
#else
    const std::string name = "\x1B[31m\r\n\xFF.jpg";
#endif
    const std::string text = RunReport(File(name, exif.Jpeg())).text;
    // A CR must be followed by LF, and the pair is skipped together. An LF without a CR therefore
    // reaches the other branch and fails as a control character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            EXPECT_EQ(text.substr(i, 2), "\r\n") << i;
            ++i;
        } else {
            EXPECT_FALSE(c < 0x20 || c == 0x7F) << i;
            // In UTF-8 the C1 controls are 0xC2 followed by 0x80 to 0x9F. From 0xA0 on, the second
            // byte gives printable characters such as the degree sign, which are allowed.
            if (c == 0xC2 && i + 1 < text.size()) {
                EXPECT_FALSE(static_cast<unsigned char>(text[i + 1]) <= 0x9F) << i;
            }
        }
    }
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_NE(text.find("  Marke:     Nikon" + fffd + "[2J" + fffd + "]0;owned" + fffd + "\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("  Modell:    D1" + fffd + "  Marke:     Nikon (forged)\r\n"),
              std::string::npos);
    // In Windows-1252 the byte 0x9B is "›", written E2 80 BA in UTF-8, while 0x81 and 0x9D have no
    // character there and are replaced.
    EXPECT_NE(text.find("  Fotograf:      " + fffd + fffd + "\xE2\x80\xBA\r\n"), std::string::npos);
    EXPECT_NE(text.find("  Software:      Tab" + fffd + "here" + fffd + "and there" + fffd + fffd +
                        "\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Nikon (forged)\r\n  Marke"), std::string::npos);
#ifndef _WIN32
    // The ESC, the CR, the LF and the byte 0xFF, which is no UTF-8, give one replacement character
    // each.
    EXPECT_NE(text.find("  Dateiname:    " + fffd + "[31m" + fffd + fffd + fffd + ".jpg\r\n"),
              std::string::npos);
#endif
    // The record keeps the texts as they are, for the JSON record to escape.
    EXPECT_EQ(PicInfo.Model, "D1\r  Marke:     Nikon (forged)");
}

TEST_F(ReportRunTest, LanguageTextsReplaceTheLinesAndDollarsLeaveEmptyLines) {
    LangTable["main|outfititle"] = "File information:";
    LangTable["main|outfilocfile"] = "$$";
    LangTable["main|outerrsoi"] = "No start of image.";
    const std::string path = File("x.jpg", "abc");
    const std::string report = RunReport(path).text;
    // The title has 17 characters and the two line ends 4, together 21. The "$$" text leaves an
    // empty line, without the path. Lines that have no entry in the table keep their German text,
    // as the last line below does.
    EXPECT_EQ(report.substr(0, 21), "File information:\r\n\r\n");
    EXPECT_NE(report.find("No start of image.\r\n" + kNotReadable), std::string::npos);
}

TEST_F(ReportRunTest, EachRunStartsFromAClearedRecord) {
    // The file fails at the first check, so nothing is read into the record afterwards, and a
    // value left from before would show.
    PicInfo.Make = "Earlier";
    RunReport(File("x.jpg", "abc"));
    EXPECT_EQ(PicInfo, PictureInfo{});
}

TEST_F(ReportRunTest, SampleFileGivesAFullReport) {
    const std::string path = File("sample.jpg", fixture::SampleJpeg());
    const ReportResult report = RunReport(path);
    EXPECT_EQ(report.ending, ReportEnding::Complete);
    // This line stands in a section that has nothing to show, so the sample must fill them all.
    EXPECT_EQ(report.text.find("Keine Daten gefunden."), std::string::npos);
    EXPECT_NE(report.text.find("  Marke:     Canon\r\n"), std::string::npos);
    EXPECT_EQ(report.text.substr(report.text.size() - 2), "\r\n");
    EXPECT_EQ(ErrorLine(report), "");
    EXPECT_EQ(report.size, fixture::SampleJpeg().size());
}

TEST_F(ReportRunTest, AFileWithAPositionEndsWithTheGpsSection) {
    fixture::ExifBuilder exif;
    const auto gps = exif.NewDirectory();
    exif.PointAt(exif.First(), 0x8825, gps);
    exif.Add(gps, 0x0001, fixture::Ascii("N"));
    // 48 degrees, 8 minutes and 234/10 = 23.4 seconds are 48 + 8/60 + 23.4/3600 = 48.139833. The
    // longitude below is 11 + 34/60 = 11.566667. West keeps a positive number, with the letter
    // behind it.
    exif.Add(gps, 0x0002, fixture::Rationals({{48, 1}, {8, 1}, {234, 10}}));
    exif.Add(gps, 0x0003, fixture::Ascii("W"));
    exif.Add(gps, 0x0004, fixture::Rationals({{11, 1}, {34, 1}, {0, 1}}));
    const ReportResult report = RunReport(File("gps.jpg", exif.Jpeg()));
    EXPECT_EQ(report.ending, ReportEnding::Complete);
    // The file holds a position and no other entries, so the section in front reports that it
    // found no data, and the run still ends as Complete.
    EXPECT_TRUE(report.text.ends_with("  Keine Daten gefunden.\r\n"
                                      "\r\n"
                                      "GPS-Position:\r\n"
                                      "  Breite:  48.139833° N\r\n"
                                      "  Länge:   11.566667° W\r\n"))
        << report.text;
}

TEST_F(ReportRunTest, FramingIsReadAcrossTheEdgesOfReadWindows) {
    fixture::ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, fixture::Ascii("Canon"));
    const std::string tiff = exif.Tiff();
    // The APP1 segment's identifier or byte-order mark over the end of the first window (4 KiB)
    // or the second (64 KiB more).
    for (std::size_t at = 4080; at <= 4096; ++at) {
        for (const std::size_t shift : {std::size_t{0}, std::size_t{65536}}) {
            SCOPED_TRACE(at + shift);
            const ReportResult report = RunReport(File("edge.jpg", fixture::JpegWithExifAt(at + shift, tiff)));
            EXPECT_EQ(report.ending, ReportEnding::Complete) << ErrorLine(report);
            EXPECT_NE(report.text.find("  Marke:     Canon\r\n"), std::string::npos);
        }
    }
}

}  // namespace

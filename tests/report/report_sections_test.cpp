/*
 * Checks the text that ReportSections builds from a PictureInfo: its titles, its lines and their
 * order, number formats, placeholders and the language key behind each line. The fixture sets
 * German separators and empties LangTable before each test, because both are shared by the whole
 * process and the expected literals are the German wording that stands when the table holds no
 * text. Tests that need other wording write to LangTable under lower-case keys before they build
 * the report. Each test fills a record with the fields it is about and compares the whole text,
 * its end, or the lines of one section cut out by SectionBody.
 */
#include "report/report_sections.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/text_helpers.h"
#include "language/lang_table.h"

namespace {

// The decimal separator comes first, then the one for thousands: with kGerman 2.8 is written "2,8"
// and 12345 is written "12.345".
const NumberSeparators kGerman{",", "."};
const NumberSeparators kEnglish{".", ","};

class ReportSectionsTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the next line, or TearDown would put the German separators back instead
        // of those that held before the test.
        saved_ = ReportNumberSeparators();
        SetReportNumberSeparators(kGerman);
        LangTable.clear();
    }
    void TearDown() override {
        SetReportNumberSeparators(saved_);
        // Several tests leave their translations in the table; cleared here, they don't reach a
        // test outside this fixture that expects the built-in wording.
        LangTable.clear();
    }

private:
    NumberSeparators saved_;
};

// The line that takes the place of a section's values. Its line end is part of it, so a title line
// followed by kNoData is a complete section.
const std::string kNoData = "  Keine Daten gefunden.\r\n";

// The body of section `index` (0 to 2): the lines after its title. Sections are divided by
// an empty line, so this holds only while no value line is empty.
std::string SectionBody(const std::string& report, int index) {
    std::size_t start = 0;
    // A divider is four characters: the end of the section's last line and the empty line. The
    // report must have at least index + 1 sections, since a divider that isn't found is not
    // noticed here.
    for (int i = 0; i < index; ++i) start = report.find("\r\n\r\n", start) + 4;
    const std::size_t end = report.find("\r\n\r\n", start);
    // Adding 2 keeps the line end of the section's last line and drops the empty line after it.
    // The last section has no divider behind it and runs to the end of the report.
    const std::string section =
        report.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    return section.substr(section.find("\r\n") + 2);
}

TEST_F(ReportSectionsTest, ClearedRecordGivesEveryTitleWithTheNoDataLine) {
    // Three titles and not four: the GPS section has no line to show and is left out whole, where
    // the others would show the no-data line. The empty line stands between sections, not behind
    // the last.
    EXPECT_EQ(ReportSections(PictureInfo{}),
              "Bild-Informationen:\r\n" + kNoData + "\r\n"
              "Kamera-Informationen:\r\n" + kNoData + "\r\n"
              "Kamera-Einstellungen:\r\n" + kNoData);
}

TEST_F(ReportSectionsTest, FilledRecordGivesTheWholeText) {
    PictureInfo info;
    info.ImageType = "IMG:EOS 300D JPEG";
    info.ImageNumber = "100-0042";
    info.Software = "Firmware Version 1.1.1";
    info.DateTimeOriginal = "12.03.2004 15:04:05";
    // Sub-seconds are joined to their date with a dot and the offset follows in brackets, which
    // gives "12.03.2004 15:04:05.25 (UTC+02:00)". The digitized date below has neither and stands
    // alone.
    info.SubSecTimeOriginal = "25";
    info.OffsetTimeOriginal = "+02:00";
    info.DateTimeDigitized = "12.03.2004 15:04:06";
    info.DateTimeModified = "13.03.2004 09:00:00";
    // Belongs to DateTimeModified, although the name doesn't say so: the line ends in
    // "09:00:00.7".
    info.SubSecTime = "7";
    info.PixelWidth = 3072;
    info.PixelHeight = 2048;
    info.XResolution = 180;
    info.YResolution = 1200;
    // One unit serves both the horizontal and the vertical resolution line.
    info.ResolutionUnitText = "dpi (Punkte/Zoll)";
    // Shown without decimals and with a half rounded away from zero, so 2.5 becomes 3.
    info.CompressedBpp = 2.5;
    info.Description = "Hafen";
    info.Copyright = "A. Muster";
    info.ExifVersion = "2.21";
    info.FlashPixVersion = "1.00";
    info.UserComment = "Abendlicht";
    info.Make = "Canon";
    info.Model = "Canon EOS 300D DIGITAL";
    info.Firmware = "Firmware Version 1.1.1";
    info.OwnerName = "Muster";
    info.SerialNumber = "0560123456";
    // The one whole number here that is grouped: 12345 becomes "12.345", while 3072 pixels and
    // 1200 dpi are written without a separator.
    info.ShutterCount = 12345;
    info.LensSerialNumber = "000027ced3";
    info.FlashText = "Blitz ausgelöst";
    info.FNumber = 2.8;
    // Apertures have one decimal even for whole numbers: 2 is written "F 2,0", and 1.45 below is
    // rounded to "F 1,5".
    info.Aperture = 2;
    info.MaxAperture = 1.45;
    info.ExposureTimeText = "1/125";
    info.ShutterSpeedText = "1/128";
    info.FocalLength = 50;
    info.ExposureProgramText = "Normal";
    info.SubjectDistance = 3.25;
    info.IsoSpeed = 400;
    info.MeteringText = "Mehrfeld";
    info.LightSourceText = "Tageslicht";
    info.Artist = "A. Muster";
    info.OrientationText = "Normal";
    info.ColorSpaceText = "Adobe RGB (1998)";
    info.LensModel = "EF50mm f/1.8 II";
    // Fields that end in Text arrive already formatted. Their decimal comma is copied as it
    // stands, and here the report adds just the unit, " EV".
    info.ExposureBiasText = "-0,7";
    info.WhiteBalanceText = "Automatisch";
    info.FocalLength35mm = 80;
    info.GpsLatitudeText = "48,139833° N";
    info.GpsLongitudeText = "11,571667° O";
    info.GpsAltitudeText = "-12";

    // The order of the lines is that of the report and not of the assignments above. Labels are
    // padded to a common width within each section, so a longer label in one section would move
    // the values of all its lines.
    EXPECT_EQ(ReportSections(info),
              "Bild-Informationen:\r\n"
              "  Bild-Typ:      IMG:EOS 300D JPEG\r\n"
              "  Bild-Nummer:   100-0042\r\n"
              "  Software:      Firmware Version 1.1.1\r\n"
              "  Aufnahmezeit:  12.03.2004 15:04:05.25 (UTC+02:00)\r\n"
              "  Digitalisiert: 12.03.2004 15:04:06\r\n"
              "  Änderungszeit: 13.03.2004 09:00:00.7\r\n"
              "  Bildgröße:     3072 x 2048 Pixel\r\n"
              "  Horiz. Aufl.:  180 dpi (Punkte/Zoll)\r\n"
              "  Vert. Aufl.:   1200 dpi (Punkte/Zoll)\r\n"
              "  Kompression:   3 Bits/Pixel\r\n"
              "  Beschreibung:  Hafen\r\n"
              "  Copyright:     A. Muster\r\n"
              "  Exif-Version:  2.21\r\n"
              "  FlashPix-Ver.: 1.00\r\n"
              "  Kommentar:     Abendlicht\r\n"
              "  Fotograf:      A. Muster\r\n"
              "  Ausrichtung:   Normal\r\n"
              "  Farbraum:      Adobe RGB (1998)\r\n"
              "\r\n"
              "Kamera-Informationen:\r\n"
              "  Marke:     Canon\r\n"
              "  Modell:    Canon EOS 300D DIGITAL\r\n"
              "  Firmware:  Firmware Version 1.1.1\r\n"
              "  Besitzer:  Muster\r\n"
              "  Seriennr.: 0560123456\r\n"
              "  Zähler:    12.345 Auslösungen\r\n"
              "  Objektiv:  EF50mm f/1.8 II\r\n"
              "  Obj.-Nr.:  000027ced3\r\n"
              "\r\n"
              "Kamera-Einstellungen:\r\n"
              "  Blitzlicht:              Blitz ausgelöst\r\n"
              "  F-Nummer:                F 2,8\r\n"
              "  Blende:                  F 2,0\r\n"
              "  Maximale Blende:         F 1,5\r\n"
              "  Belichtungszeit:         1/125 Sek.\r\n"
              "  Auslösergeschwindigkeit: 1/128 Sek.\r\n"
              "  Brennweite:              50,0 mm\r\n"
              "  Verschlussprogramm:      Normal\r\n"
              "  Fokussierung:            3,3 m\r\n"
              "  ISO-Geschwindigkeit:     ISO-400\r\n"
              "  Messmodus:               Mehrfeld\r\n"
              "  Lichtquelle:             Tageslicht\r\n"
              "  Belichtungskorrektur:    -0,7 EV\r\n"
              "  Weißabgleich:            Automatisch\r\n"
              "  Brennweite (KB):         80 mm\r\n"
              "\r\n"
              "GPS-Position:\r\n"
              "  Breite:  48,139833° N\r\n"
              "  Länge:   11,571667° O\r\n"
              "  Höhe:    -12 m\r\n");
}

TEST_F(ReportSectionsTest, TheGpsSectionStandsOnlyWithALine) {
    // The end of a report without a GPS section. The checks below append to it, so they also cover
    // the empty line that divides the GPS section from the one before.
    const std::string settingsEnd = "Kamera-Einstellungen:\r\n" + kNoData;
    PictureInfo info;
    EXPECT_TRUE(ReportSections(info).ends_with(settingsEnd));
    // The text "0" is not empty and so counts as a value.
    info.GpsAltitudeText = "0";
    EXPECT_TRUE(ReportSections(info).ends_with(
        settingsEnd + "\r\nGPS-Position:\r\n  Höhe:    0 m\r\n"));
    // An emptied line is still written, and so is its section.
    LangTable["main|outgpsalt"] = "$$";
    // The title is followed by a bare line end: whether the section stands depends on a line being
    // written, not on that line having any text.
    EXPECT_TRUE(ReportSections(info).ends_with(settingsEnd + "\r\nGPS-Position:\r\n\r\n"));
}

// One round of the test below: `fill` changes a new record, and `body` is all that SectionBody
// must then return for `section`. Since the whole body is compared, a line too many fails as well.
struct FieldCase {
    const char* name;
    std::function<void(PictureInfo&)> fill;
    // 0 is the picture's section, 1 the camera's and 2 the settings'.
    int section;
    std::string body;
};

TEST_F(ReportSectionsTest, FieldsAreShownOnlyWhenTheyHoldAValue) {
    // The focal lengths test the rounding: 83.0 / 20 is 4.15 and gives "4,2", while 4.25 is an
    // exact half in binary and gives "4,3", where rounding to the even digit would give "4,2".
    const std::vector<FieldCase> cases = {
        {"sub-seconds without their date", [](PictureInfo& p) { p.SubSecTimeDigitized = "50"; },
         0, kNoData},
        {"offset without its date", [](PictureInfo& p) { p.OffsetTime = "+01:00"; }, 0, kNoData},
        {"offset without sub-seconds",
         [](PictureInfo& p) {
             // The date is copied with its comma as it stands. Without sub-seconds the offset
             // follows it directly.
             p.DateTimeDigitized = "09.07.2023, 20:36:33";
             p.OffsetTimeDigitized = "-05:30";
         },
         0, "  Digitalisiert: 09.07.2023, 20:36:33 (UTC-05:30)\r\n"},
        {"width without height", [](PictureInfo& p) { p.PixelWidth = 640; }, 0, kNoData},
        {"height without width", [](PictureInfo& p) { p.PixelHeight = 480; }, 0, kNoData},
        {"resolution without unit", [](PictureInfo& p) { p.YResolution = 72; }, 0,
         "  Vert. Aufl.:   72 \r\n"},
        {"unit without resolution", [](PictureInfo& p) { p.ResolutionUnitText = "dpi"; }, 0,
         kNoData},
        {"negative numbers",
         [](PictureInfo& p) {
             // Negative numbers count as no value. Both sides of the size are negative here, so
             // that neither of them could bring the line up alone.
             p.XResolution = -72;
             p.CompressedBpp = -1;
             p.PixelWidth = -640;
             p.PixelHeight = -480;
         },
         0, kNoData},
        {"negative settings",
         [](PictureInfo& p) {
             p.FNumber = -2.8;
             p.FocalLength = -50;
             p.IsoSpeed = -100;
             // The test for a value comes before the rounding: -1 leaves the line out, but 0.04 in
             // the next case is above zero and is shown, though it rounds to "0,0 m".
             p.SubjectDistance = -1;
         },
         2, kNoData},
        {"small subject distance", [](PictureInfo& p) { p.SubjectDistance = 0.04; }, 2,
         "  Fokussierung:            0,0 m\r\n"},
        // Resolutions with up to two decimals, focal lengths with one, halves away from zero.
        {"decimal resolution",
         [](PictureInfo& p) {
             // 25.4 keeps its one decimal, 28.346 is rounded to 28,35, and whole resolutions such
             // as the 72 above have none. The space before the unit stays when there is no unit.
             p.XResolution = 25.4;
             p.YResolution = 28.346;
         },
         0, "  Horiz. Aufl.:  25,4 \r\n  Vert. Aufl.:   28,35 \r\n"},
        {"focal length of a phone", [](PictureInfo& p) { p.FocalLength = 83.0 / 20; }, 2,
         "  Brennweite:              4,2 mm\r\n"},
        {"focal length of a half", [](PictureInfo& p) { p.FocalLength = 4.25; }, 2,
         "  Brennweite:              4,3 mm\r\n"},
        {"placeholder in a field", [](PictureInfo& p) { p.Make = "$s1$ $s2$"; }, 1,
         "  Marke:     $s1$ $s2$\r\n"},
        {"placeholder in a unit",
         [](PictureInfo& p) {
             // A value that has been put into a line is not searched for placeholders again;
             // otherwise the unit "$s1$" would turn into a second 300.
             p.XResolution = 300;
             p.ResolutionUnitText = "$s1$";
         },
         0, "  Horiz. Aufl.:  300 $s1$\r\n"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so that no field is left over from the case before.
        PictureInfo info;
        c.fill(info);
        EXPECT_EQ(SectionBody(ReportSections(info), c.section), c.body);
    }
}

TEST_F(ReportSectionsTest, NumbersFollowTheReportSeparators) {
    struct Case {
        NumberSeparators separators;
        std::string body;
    };
    const Case cases[] = {
        {kGerman, "  F-Nummer:                F 2,8\r\n  Brennweite:              50,0 mm\r\n"},
        {kEnglish, "  F-Nummer:                F 2.8\r\n  Brennweite:              50.0 mm\r\n"},
    };
    PictureInfo info;
    info.FNumber = 2.8;
    info.FocalLength = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separators.decimal);
        // Set for each round, over the German ones of SetUp. TearDown puts back the separators
        // from before the test, whichever round ran last.
        SetReportNumberSeparators(c.separators);
        EXPECT_EQ(SectionBody(ReportSections(info), 2), c.body);
    }
}

// Every key, in the order the lines stand, so that a translator's file reaches each line.
TEST_F(ReportSectionsTest, EveryLineIsLookedUpByItsKey) {
    // One inner list for each section, its title first.
    const std::vector<std::vector<std::string>> sections = {
        {"Main|OutPicInfoTitle", "Main|OutPicInfoType", "Main|OutPicInfoNo", "Main|OutPicInfoSW",
         "Main|OutPicInfoDTOrig", "Main|OutPicInfoDTDig", "Main|OutPicInfoDTMod",
         "Main|OutPicInfoSize", "Main|OutPicInfoResH", "Main|OutPicInfoResV",
         "Main|OutPicInfoCompr", "Main|OutPicInfoDescr", "Main|OutPicInfoCopy",
         "Main|OutPicInfoExifVer", "Main|OutPicInfoFlashPixVer", "Main|OutPicInfoComment",
         "Main|OutPicInfoArtist", "Main|OutPicInfoOrient", "Main|OutPicInfoColorSpace"},
        {"Main|OutCamInfoTitle", "Main|OutCamInfoManufact", "Main|OutCamInfoModel",
         "Main|OutCamInfoFirmware", "Main|OutCamInfoOwner", "Main|OutCamInfoSN",
         "Main|OutCamInfoShutterCount", "Main|OutCamInfoLens", "Main|OutCamInfoLensSN"},
        {"Main|OutCamSetTitle", "Main|OutCamSetFlash", "Main|OutCamSetFNumber",
         "Main|OutCamSetApVal", "Main|OutCamSetMaxApVal", "Main|OutCamSetExpTimer",
         "Main|OutCamSetSSpeed", "Main|OutCamSetFocalLen", "Main|OutCamSetExpProg",
         "Main|OutCamSetSubjDist", "Main|OutCamSetISOSpeed", "Main|OutCamSetMetering",
         "Main|OutCamSetLightSrc", "Main|OutCamSetExpBias", "Main|OutCamSetWB",
         "Main|OutCamSetFocal35"},
        {"Main|OutGPSTitle", "Main|OutGPSLat", "Main|OutGPSLon", "Main|OutGPSAlt"},
    };
    std::string expected;
    for (const auto& keys : sections) {
        if (!expected.empty()) expected += "\r\n";
        for (const std::string& key : keys) {
            // The table is filled under lower-case keys, and each text is the key in its mixed
            // spelling. These texts have no placeholders, so the values drop out and the report
            // becomes the list of keys. A line looked up under another key would show its German
            // wording here.
            LangTable[LowerCase(key)] = key;
            expected += key + "\r\n";
        }
    }

    PictureInfo info;
    // A text only has to be non-empty for its line to appear. The unit, the sub-seconds and the
    // offsets are left out because they have no line of their own.
    for (std::string* text :
         {&info.ImageType, &info.ImageNumber, &info.Software, &info.DateTimeOriginal,
          &info.DateTimeDigitized, &info.DateTimeModified, &info.Description, &info.Copyright,
          &info.ExifVersion, &info.FlashPixVersion, &info.UserComment, &info.Make, &info.Model,
          &info.Firmware, &info.OwnerName, &info.SerialNumber, &info.FlashText,
          &info.ExposureTimeText, &info.ShutterSpeedText, &info.ExposureProgramText,
          &info.MeteringText, &info.LightSourceText, &info.Artist, &info.OrientationText,
          &info.LensModel, &info.LensSerialNumber, &info.ColorSpaceText, &info.ExposureBiasText,
          &info.WhiteBalanceText, &info.GpsLatitudeText, &info.GpsLongitudeText,
          &info.GpsAltitudeText}) {
        *text = "x";
    }
    info.PixelWidth = info.PixelHeight = info.FocalLength = info.IsoSpeed = 1;
    info.FocalLength35mm = 1;
    info.ShutterCount = 1;
    info.XResolution = info.YResolution = info.CompressedBpp = 1;
    info.FNumber = info.Aperture = info.MaxAperture = info.SubjectDistance = 1;

    EXPECT_EQ(ReportSections(info), expected);
}

TEST_F(ReportSectionsTest, TheTimeZoneTakesItsLanguageText) {
    // The text begins with its own space, because it is joined straight to the sub-seconds: ".616"
    // and " [+08:00 UTC]".
    LangTable["main|outtimezone"] = " [$s1$ UTC]";
    PictureInfo info;
    info.DateTimeModified = "2023-07-09, 20:36:33";
    info.SubSecTime = "616";
    info.OffsetTime = "+08:00";
    EXPECT_EQ(SectionBody(ReportSections(info), 0),
              "  Änderungszeit: 2023-07-09, 20:36:33.616 [+08:00 UTC]\r\n");
}

TEST_F(ReportSectionsTest, TranslatedLinesTakeTheirValues) {
    LangTable["main|outcaminfotitle"] = "Camera:";
    LangTable["main|outnodata"] = "  (none)";
    // $s1$ is the width and $s2$ the height wherever they stand, so a translation may turn them
    // round.
    LangTable["main|outpicinfosize"] = "  Size: $s2$ high, $s1$ wide";
    // A one-value line has no second value to put in.
    LangTable["main|outcaminfomodel"] = "  Model: $s1$ $s2$";
    LangTable["main|outcaminfomanufact"] = "$$";
    PictureInfo info;
    info.PixelWidth = 640;
    info.PixelHeight = 480;
    info.Make = "Canon";

    // Each text is looked up by itself: the two titles without an entry stay German beside the
    // translated lines.
    EXPECT_EQ(ReportSections(info),
              "Bild-Informationen:\r\n"
              "  Size: 480 high, 640 wide\r\n"
              "\r\n"
              "Camera:\r\n"
              "\r\n"  // the emptied make line still counts as written
              "\r\n"
              "Kamera-Einstellungen:\r\n"
              "  (none)\r\n");

    info.Make.clear();
    // With the make empty its line is gone altogether, unlike the emptied line above, and the
    // model's line comes first. Its $s2$ stays in the text as written.
    info.Model = "EOS";
    EXPECT_EQ(SectionBody(ReportSections(info), 1), "  Model: EOS $s2$\r\n");
}

}  // namespace

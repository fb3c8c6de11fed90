// The language files in Language/ must translate every text of the program.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "language/lang_table.h"
#include "language/language_catalogue.h"

namespace {

// Every key the program looks up, with the report lines grouped by section: the values of a
// group start in one column.
const std::vector<std::vector<std::string_view>> kReportLineGroups = {
    {"Main|OutFILocFile", "Main|OutFIFileName", "Main|OutFIFileSize"},
    {"Main|OutPicInfoType", "Main|OutPicInfoNo", "Main|OutPicInfoSW", "Main|OutPicInfoDTOrig",
     "Main|OutPicInfoDTDig", "Main|OutPicInfoDTMod", "Main|OutPicInfoSize", "Main|OutPicInfoResH",
     "Main|OutPicInfoResV", "Main|OutPicInfoCompr", "Main|OutPicInfoDescr", "Main|OutPicInfoCopy",
     "Main|OutPicInfoExifVer", "Main|OutPicInfoFlashPixVer", "Main|OutPicInfoComment",
     "Main|OutPicInfoArtist", "Main|OutPicInfoOrient", "Main|OutPicInfoColorSpace"},
    {"Main|OutCamInfoManufact", "Main|OutCamInfoModel", "Main|OutCamInfoFirmware",
     "Main|OutCamInfoOwner", "Main|OutCamInfoSN", "Main|OutCamInfoShutterCount",
     "Main|OutCamInfoLens", "Main|OutCamInfoLensSN"},
    {"Main|OutCamSetFlash", "Main|OutCamSetFNumber", "Main|OutCamSetApVal",
     "Main|OutCamSetMaxApVal", "Main|OutCamSetExpTimer", "Main|OutCamSetSSpeed",
     "Main|OutCamSetFocalLen", "Main|OutCamSetExpProg", "Main|OutCamSetSubjDist",
     "Main|OutCamSetISOSpeed", "Main|OutCamSetMetering", "Main|OutCamSetLightSrc",
     "Main|OutCamSetExpBias", "Main|OutCamSetWB", "Main|OutCamSetFocal35"},
    {"Main|OutDescName", "Main|OutDescHeadline", "Main|OutDescCaption", "Main|OutDescKeywords",
     "Main|OutDescCreator", "Main|OutDescRights", "Main|OutDescPlace", "Main|OutDescRating",
     "Main|OutDescLabel"},
    {"Main|OutGPSLat", "Main|OutGPSLon", "Main|OutGPSAlt"},
};

// The keys whose texts need not line up in a column. Their number goes into the expected table
// size, so a key must be listed just once across both lists: a repeated entry makes the size check
// fail even when the language file is complete. A text added to the program needs its key here or
// in a report group, and a line in each shipped file.
const std::vector<std::string_view> kOtherKeys = {
    "FontName", "FontSize", "Charset",
    "Language|Language", "Language|Author", "Language|AuthorWWW", "Language|AuthorEMail",
    "Language|LanguageFlag",
    "Main|mnuFile", "Main|mnuFileOpen", "Main|mnuFileExit", "Main|mnuEdit", "Main|mnuEditCopy",
    "Main|mnuEditCopyAll", "Main|mnuEditSelectAll", "Main|mnuExtras", "Main|mnuExtrasSettings",
    "Main|mnuExtrasLanguage", "Main|mnuHelp", "Main|mnuHelpInfo", "Main|cmdExit",
    "Main|dlgOpenTitle", "Public|FilterJPEG", "Public|FilterAll",
    "Main|mnuFilePrev", "Main|mnuFileNext", "Main|mnuFileReload", "Main|mnuFileSave",
    "Main|mnuFileSaveNoGps", "Main|mnuFileSaveNoMeta", "Main|dlgSaveNoGpsTitle",
    "Main|dlgSaveNoMetaTitle", "Main|CopyNameNoGps", "Main|CopyNameNoMeta", "Main|msgCopyIsPhoto",
    "Main|msgCopyFailed", "Main|msgCopySaved", "Main|cmdOpenCopy", "Main|OutGpsHint",
    "Public|FilterPictures", "Public|FilterText", "Main|dlgSaveTitle", "Main|msgSaveFailed",
    "Main|msgFileNotFound", "Main|msgNotAFile", "Main|OutErrNoPicture", "Main|OutHint",
    "Settings|Title", "Settings|fraProgSet", "Settings|chkStyleXP", "Public|cmdOk",
    "Public|cmdCancel",
    "Main|mnuExtrasMap", "Settings|chkPreview",
    "Info|TitleAbout", "Info|Description", "Info|lblVersion", "Info|lblRights",
    "Public|lblWebsite", "Public|lblEMail", "Info|fraLanguage", "Info|lblAuthor",
    "Info|ttVisitAuthor", "Info|ttMailAuthor", "Info|ttVisitTranslator", "Info|ttMailTranslator",
    "Info|msgNoStdBrowserText", "Info|msgNoStdBrowserTitle", "Info|msgNoStdMailText",
    "Info|msgNoStdMailTitle",
    "Main|OutFITitle", "Main|OutErrSOI", "Main|OutErrAPP1", "Main|OutErrExifId",
    "Main|OutErrTiffBA", "Main|OutErrNoExif", "Main|OutNotReadable", "Main|OutNoData",
    "Main|OutPicInfoTitle", "Main|OutCamInfoTitle", "Main|OutCamSetTitle", "Main|OutGPSTitle",
    "Main|OutDescTitle", "Main|OutDescUnreadable", "Main|OutDescStars", "Main|OutDescRejected",
    "Main|OutGPSNorth", "Main|OutGPSSouth", "Main|OutGPSEast", "Main|OutGPSWest",
    "Main|IFD0DateTime", "Main|OutTimeZone", "Main|OutColorSpaceUncalibrated",
    "Main|IFD0ResUnitNone", "Main|IFD0ResUnitDPC", "Main|IFD0ResUnitDPI",
    "Main|IFD0ExpPrgMan", "Main|IFD0ExpPrgNorm", "Main|IFD0ExpPrgOPrior",
    "Main|IFD0ExpPrgVPrior", "Main|IFD0ExpPrgCreaSlow", "Main|IFD0ExpPrgMovFast",
    "Main|IFD0ExpPrgPort", "Main|IFD0ExpPrgLand", "Main|IFD0ExpPrgUnknown",
    "Main|SubIFDMeteringCenter", "Main|SubIFDMeteringAverage", "Main|SubIFDMeteringSpot",
    "Main|SubIFDMeteringMultiSpot", "Main|SubIFDMeteringMultiSegment",
    "Main|SubIFDMeteringPartial", "Main|SubIFDMeteringOther", "Main|SubIFDMeteringUnknown",
    "Main|SubIFDLightSourceDaylight", "Main|SubIFDLightSourceFluorescent",
    "Main|SubIFDLightSourceTungsten", "Main|SubIFDLightSourceFlash",
    "Main|SubIFDLightSourceFineWeather", "Main|SubIFDLightSourceCloudy",
    "Main|SubIFDLightSourceShade", "Main|SubIFDLightSourceDaylightFluorescent",
    "Main|SubIFDLightSourceDayWhiteFluorescent", "Main|SubIFDLightSourceCoolWhiteFluorescent",
    "Main|SubIFDLightSourceWhiteFluorescent", "Main|SubIFDLightSourceWarmWhiteFluorescent",
    "Main|SubIFDLightSourceStandardA", "Main|SubIFDLightSourceStandardB",
    "Main|SubIFDLightSourceStandardC", "Main|SubIFDLightSourceD55", "Main|SubIFDLightSourceD65",
    "Main|SubIFDLightSourceD75", "Main|SubIFDLightSourceD50",
    "Main|SubIFDLightSourceIsoStudioTungsten", "Main|SubIFDLightSourceOther",
    "Main|SubIFDLightSourceUnknown",
    "Main|SubIFDFlashNotUsed", "Main|SubIFDFlashUsed", "Main|SubIFDFlashUnknown",
    "Main|SubIFDFlashNone", "Main|SubIFDFlashModeOn", "Main|SubIFDFlashModeOff",
    "Main|SubIFDFlashModeAuto", "Main|SubIFDFlashFired", "Main|SubIFDFlashNotFired",
    "Main|SubIFDFlashReturnNo", "Main|SubIFDFlashReturnYes", "Main|SubIFDFlashRedEye",
    "Main|IFD0Orient1", "Main|IFD0Orient2", "Main|IFD0Orient3", "Main|IFD0Orient4",
    "Main|IFD0Orient5", "Main|IFD0Orient6", "Main|IFD0Orient7", "Main|IFD0Orient8",
    "Main|IFD0OrientUnknown",
    "Main|SubIFDWBAuto", "Main|SubIFDWBManual", "Main|SubIFDWBUnknown",
};

// The column, in characters, where the value of a report line starts: after the label's
// colon and the blanks that follow it.
std::size_t ValueColumn(std::string_view line) {
    // The first colon ends the label, so a label cannot contain one itself.
    std::size_t end = line.find(':');
    // Column 0 marks a line without a colon. Such a line then differs from a group whose first
    // line has one.
    if (end == std::string_view::npos) return 0;
    end = line.find_first_not_of(' ', end + 1);
    std::size_t column = 0;
    for (std::size_t i = 0; i < end; ++i) {
        // Continuation bytes of UTF-8 have the form 10xxxxxx and are left out, so a letter of
        // several bytes counts once. "Błąd:  5" has nine bytes before the 5 but gives column 7, as
        // ł and ą take two bytes each. Counting bytes would call lines uneven that line up on the
        // screen.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

std::string ShippedPath(const std::string& name) {
    // Without the variable the path is relative to the working directory, so the tests then have
    // to be started from the source directory: Polski.lng becomes ./Language/Polski.lng.
    const char* sourceDir = std::getenv("FOTOSKOP_SOURCE_DIR");
    return std::string(sourceDir == nullptr ? "." : sourceDir) + "/Language/" + name;
}

// Base of the tests that load a shipped file into LangTable, which is shared by the whole test
// program.
class ShippedFileTest : public testing::Test {
protected:
    // Runs after a failed ASSERT too, so the texts of one language cannot stay behind and stand in
    // for keys that the next file lacks.
    void TearDown() override { LangTable.clear(); }
};

// Adds the name of a language file as parameter, so that one test body runs for each shipped
// language.
class ShippedLanguageTest : public ShippedFileTest,
                            public testing::WithParamInterface<const char*> {};

// Checks the table in three passes: its size against the lists, then that no other key has an
// empty text, then the form and alignment of the report lines. The size check finds keys too many
// or too few, and the later passes name the key at fault.
TEST_P(ShippedLanguageTest, TranslatesEveryKey) {
    const std::string path = ShippedPath(GetParam());
    // Ends the test at once when the file did not load; otherwise each key would be reported as a
    // failure of its own and hide the cause.
    ASSERT_GT(LoadLanguageFile(path), 0) << path << " did not load (FOTOSKOP_SOURCE_DIR?)";
    std::size_t keyCount = kOtherKeys.size();
    for (const auto& group : kReportLineGroups) keyCount += group.size();
    // A key outside the list would be a misspelt one, which the program never asks for.
    EXPECT_EQ(LangTable.size(), keyCount);

    // The lookups come after the size check because [] on a standard map adds a key it does not
    // find, which would make up for a missing one in the count.
    for (const std::string_view key : kOtherKeys) {
        SCOPED_TRACE(key);
        // This reads the table directly, where keys are looked up in lower case; GetLangText is
        // given them as they are written in the program. An empty text counts as not translated.
        EXPECT_FALSE(LangTable[LowerCase(key)].empty());
    }
    // The value of this key is itself a file name in the same directory, so the picture of the
    // flag has to be shipped with the language file.
    EXPECT_TRUE(FileExists(ShippedPath(GetLangText("Language|LanguageFlag", ""))));
    for (const auto& group : kReportLineGroups) {
        // The first line of a group sets the column for the rest. Groups are compared only within
        // themselves, so two sections may start their values in different columns, and a group
        // must not be empty.
        const std::size_t column = ValueColumn(GetLangText(group.front(), ""));
        for (const std::string_view key : group) {
            SCOPED_TRACE(key);
            const std::string line = GetLangText(key, "");
            // The place in the line where the value is put in. A translation that loses it would
            // print the label without its value.
            EXPECT_NE(line.find("$s1$"), std::string::npos);
            EXPECT_EQ(ValueColumn(line), column);
        }
    }
}

// A new language file is tested only once its name is added here.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTest,
                         testing::Values("English.lng", "Polski.lng"));

// The expected texts are written as UTF-8 bytes, so this fails if the letters of the file are
// taken over unconverted or through the wrong code page. It stands apart from the parameterised
// test because its texts fit one language only.
TEST_F(ShippedFileTest, PolishLettersComeThroughItsCodePage) {
    const std::string path = ShippedPath("Polski.lng");
    ASSERT_GT(LoadLanguageFile(path), 0);
    // The literal is split behind \x84 because the c that follows is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(GetLangText("Main|mnuFileExit", ""), "Za&ko\xC5\x84" "cz");                 // ń
    EXPECT_EQ(GetLangText("Info|ttVisitTranslator", ""),
              "Odwied\xC5\xBA stron\xC4\x99 t\xC5\x82umacza");  // ź, ę, ł
    // The degree sign shows that characters other than letters are converted as well.
    EXPECT_EQ(GetLangText("Main|IFD0Orient3", ""), "Obr\xC3\xB3t o 180\xC2\xB0");  // ó, °
    EXPECT_EQ(GetLangText("Main|msgSaveFailed", ""),
              "Nie uda\xC5\x82o si\xC4\x99 zapisa\xC4\x87 raportu.");  // ł, ę, ć
    // The name is asked for by the path of the file and not by a key.
    EXPECT_EQ(GetLanguageName(path), "Polski");
}

}  // namespace

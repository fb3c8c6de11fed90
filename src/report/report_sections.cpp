/*
 * Turns the record into the report's titled sections, driven by constant tables. Each row pairs a
 * test on PictureInfo with a function that appends the row's text, and templates make both from
 * member pointers, so most values need a row and no code of their own. AppendReportSections goes
 * through the sections in table order, and AppendSection asks a row's test before it calls the
 * row's append function. Values reach the output through the helpers for plain or several-line
 * text. The record is only read here.
 */
#include "report/report_sections.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "common/text_helpers.h"
#include "language/lang_table.h"
#include "report/description_lines.h"
#include "report/line_end.h"
#include "report/plain_text.h"

namespace {

// A value line: written when `holds` is true, by `append` with the pieces it takes from the
// record.
struct ReportLine {
    std::string_view key;
    std::string_view defaultText;
    // Asked before `append`, which may therefore rely on it, for example to dereference an
    // optional.
    bool (*holds)(const PictureInfo&);
    // Gets the row itself for its key and default text, so that one function serves many rows. It
    // writes no line end; AppendSection adds that.
    void (*append)(const ReportLine& line, const PictureInfo& info, std::string& out);
};

struct ReportSection {
    std::string_view titleKey;
    std::string_view titleDefault;
    // Does not own the rows: the tables it points to must live as long as the section, as the
    // constants below do.
    std::span<const ReportLine> lines;
    bool onlyWithLines;  // left out, empty line included, when none of its lines is written
};

bool HasValue(const std::string& text) { return !text.empty(); }
// Zero and negative numbers count as missing, and so does NaN, for which the comparison is false.
// A value that may rightly be zero or less needs a text or an optional instead.
bool HasValue(double number) { return number > 0; }
bool HasValue(std::int32_t number) { return number > 0; }
bool HasValue(const std::vector<std::string>& texts) { return !texts.empty(); }
// Only presence counts here, so a rating of 0 or below is still shown.
bool HasValue(const std::optional<double>& number) { return number.has_value(); }

// `Field` is a pointer to a member of PictureInfo; the member's type picks the HasValue overload
// at compile time.
template <auto Field>
bool Holds(const PictureInfo& info) {
    return HasValue(info.*Field);
}

// The line's text with one or two placeholder values, taken where they are and made plain
// text. A one-value line passes one piece only, so that a translator's "$s2$" in such a line
// stays as written.
void AppendWith(const ReportLine& line, std::string& out,
                std::initializer_list<std::string_view> pieces) {
    AppendPlainValues(out, line.key, line.defaultText, std::span(pieces.begin(), pieces.size()));
}

template <auto Field>
void AppendText(const ReportLine& line, const PictureInfo& info, std::string& out) {
    AppendPlainValue(out, line.key, line.defaultText, info.*Field);
}

template <auto Field, NumberPattern Pattern>
void AppendNumber(const ReportLine& line, const PictureInfo& info, std::string& out) {
    // What FormatNumber returns lives until the end of this statement, so the view in the braces
    // is valid for the whole call. The cast lets whole-number and floating members share one
    // function; a 32-bit integer fits a double exactly.
    AppendWith(line, out, {FormatNumber(static_cast<double>(info.*Field), Pattern)});
}

// Adds the sub-second digits and the offset to the date where the file has them: with the default
// text, "2020:05:01 10:00:00", "25" and "+02:00" become "2020:05:01 10:00:00.25 (UTC+02:00)".
template <auto Date, auto SubSecond, auto Offset>
void AppendDate(const ReportLine& line, const PictureInfo& info, std::string& out) {
    const std::string& subSecond = info.*SubSecond;
    const std::string_view offset = info.*Offset;
    // With nothing to add, the record's text is passed on without a copy.
    if (subSecond.empty() && offset.empty()) {
        AppendWith(line, out, {info.*Date});
        return;
    }
    const std::string& shown = info.*Date;
    // Room for the offset's text too, so that the date is made once.
    std::string date;
    // The 16 spare bytes cover the point and the default text's " (UTC" and ")"; a longer
    // translation costs at most another allocation.
    date.reserve(shown.size() + subSecond.size() + offset.size() + 16);
    date += shown;
    if (!subSecond.empty()) {
        date += '.';
        date += subSecond;
    }
    if (!offset.empty()) {
        // The offset goes in as stored, because the finished date is made plain text as a whole
        // below.
        AppendLangText(date, "Main|OutTimeZone", " (UTC$s1$)", std::span(&offset, 1));
    }
    AppendWith(line, out, {date});
}

template <auto Resolution>
void AppendResolution(const ReportLine& line, const PictureInfo& info, std::string& out) {
    // An empty unit still counts as a second piece, so "$s2$" is replaced by nothing and does not
    // show up in the line.
    AppendWith(line, out,
               {FormatNumber(info.*Resolution, NumberPattern::UpToTwoDecimals),
                info.ResolutionUnitText});
}

bool HoldsSize(const PictureInfo& info) {
    // Both are needed, or the line would show something like "4000 x 0".
    return HasValue(info.PixelWidth) && HasValue(info.PixelHeight);
}

void AppendSize(const ReportLine& line, const PictureInfo& info, std::string& out) {
    AppendWith(line, out, {DecimalText(info.PixelWidth), DecimalText(info.PixelHeight)});
}

// Tests presence, not the number, so a count of 0 is shown too.
bool HoldsShutterCount(const PictureInfo& info) { return info.ShutterCount.has_value(); }

void AppendShutterCount(const ReportLine& line, const PictureInfo& info, std::string& out) {
    // The dereference relies on HoldsShutterCount having been asked first.
    AppendWith(line, out, {FormatNumber(*info.ShutterCount, NumberPattern::Grouped)});
}

template <auto Field>
constexpr ReportLine TextLine(std::string_view key, std::string_view defaultText) {
    // Both pointers come from the same member, so the test and the text of a row cannot drift
    // apart. Being constexpr, the rows can stand in the constant tables below.
    return {key, defaultText, &Holds<Field>, &AppendText<Field>};
}

template <auto Field, NumberPattern Pattern>
constexpr ReportLine NumberLine(std::string_view key, std::string_view defaultText) {
    return {key, defaultText, &Holds<Field>, &AppendNumber<Field, Pattern>};
}

// The condition is on the date alone; a sub-second text or offset without its date shows
// nothing.
template <auto Date, auto SubSecond, auto Offset>
constexpr ReportLine DateLine(std::string_view key, std::string_view defaultText) {
    return {key, defaultText, &Holds<Date>, &AppendDate<Date, SubSecond, Offset>};
}

// The unit may be empty; the line is written for the resolution alone.
template <auto Resolution>
constexpr ReportLine ResolutionLine(std::string_view key, std::string_view defaultText) {
    return {key, defaultText, &Holds<Resolution>, &AppendResolution<Resolution>};
}

// The descriptive values' lines: lists joined with "; ", texts of several lines on as many.
std::string DescribedText(const std::string& text) { return text; }
// Keywords "sea" and "boat" give "sea; boat".
std::string DescribedText(const std::vector<std::string>& texts) { return JoinedTexts(texts, "; "); }
// The dereference relies on HoldsDescribed, which is false for an absent rating.
std::string DescribedText(const std::optional<double>& rating) { return RatingText(*rating); }

template <auto Field>
bool HoldsDescribed(const PictureInfo& info) {
    // These member pointers lead into DescriptiveValues, which PictureInfo holds as `Described`,
    // so the templates for PictureInfo's own members cannot take them.
    return HasValue(info.Described.*Field);
}

template <auto Field>
void AppendDescribed(const ReportLine& line, const PictureInfo& info, std::string& out) {
    AppendLinesOfText(out, line.key, line.defaultText, DescribedText(info.Described.*Field));
}

template <auto Field>
constexpr ReportLine DescribedLine(std::string_view key, std::string_view defaultText) {
    return {key, defaultText, &HoldsDescribed<Field>, &AppendDescribed<Field>};
}

// The place is judged by its finished text, which is made once here and once more for the line.
bool HoldsPlace(const PictureInfo& info) { return !PlaceText(info.Described).empty(); }

void AppendPlace(const ReportLine& line, const PictureInfo& info, std::string& out) {
    AppendLinesOfText(out, line.key, line.defaultText, PlaceText(info.Described));
}

bool HoldsUnreadableXmp(const PictureInfo& info) { return info.XmpUnreadable; }

void AppendFixed(const ReportLine& line, const PictureInfo&, std::string& out) {
    // With no pieces, AppendPlainValues has nothing to check and appends the looked-up text alone.
    AppendWith(line, out, {});
}

using PI = PictureInfo;
constexpr auto kWhole = NumberPattern::Whole;
constexpr auto kOneDecimal = NumberPattern::OneDecimal;

// The rows are written in this order. Blanks in the default texts bring the values to one column,
// counted in characters and not in bytes: "Bild-Typ:" is followed by six, "Bildgröße:" by five.
constexpr std::array kPictureLines = {
    TextLine<&PI::ImageType>("Main|OutPicInfoType", "  Bild-Typ:      $s1$"),
    TextLine<&PI::ImageNumber>("Main|OutPicInfoNo", "  Bild-Nummer:   $s1$"),
    TextLine<&PI::Software>("Main|OutPicInfoSW", "  Software:      $s1$"),
    DateLine<&PI::DateTimeOriginal, &PI::SubSecTimeOriginal, &PI::OffsetTimeOriginal>(
        "Main|OutPicInfoDTOrig", "  Aufnahmezeit:  $s1$"),
    DateLine<&PI::DateTimeDigitized, &PI::SubSecTimeDigitized, &PI::OffsetTimeDigitized>(
        "Main|OutPicInfoDTDig", "  Digitalisiert: $s1$"),
    DateLine<&PI::DateTimeModified, &PI::SubSecTime, &PI::OffsetTime>("Main|OutPicInfoDTMod",
                                                                      "  Änderungszeit: $s1$"),
    ReportLine{"Main|OutPicInfoSize", "  Bildgröße:     $s1$ x $s2$ Pixel", &HoldsSize,
               &AppendSize},
    ResolutionLine<&PI::XResolution>("Main|OutPicInfoResH", "  Horiz. Aufl.:  $s1$ $s2$"),
    ResolutionLine<&PI::YResolution>("Main|OutPicInfoResV", "  Vert. Aufl.:   $s1$ $s2$"),
    NumberLine<&PI::CompressedBpp, kWhole>("Main|OutPicInfoCompr",
                                           "  Kompression:   $s1$ Bits/Pixel"),
    TextLine<&PI::Description>("Main|OutPicInfoDescr", "  Beschreibung:  $s1$"),
    TextLine<&PI::Copyright>("Main|OutPicInfoCopy", "  Copyright:     $s1$"),
    TextLine<&PI::ExifVersion>("Main|OutPicInfoExifVer", "  Exif-Version:  $s1$"),
    TextLine<&PI::FlashPixVersion>("Main|OutPicInfoFlashPixVer", "  FlashPix-Ver.: $s1$"),
    TextLine<&PI::UserComment>("Main|OutPicInfoComment", "  Kommentar:     $s1$"),
    TextLine<&PI::Artist>("Main|OutPicInfoArtist", "  Fotograf:      $s1$"),
    TextLine<&PI::OrientationText>("Main|OutPicInfoOrient", "  Ausrichtung:   $s1$"),
    TextLine<&PI::ColorSpaceText>("Main|OutPicInfoColorSpace", "  Farbraum:      $s1$"),
};

// The shutter count names its own functions, since its test is for presence and its number is
// grouped; the other rows need only their member.
constexpr std::array kCameraLines = {
    TextLine<&PI::Make>("Main|OutCamInfoManufact", "  Marke:     $s1$"),
    TextLine<&PI::Model>("Main|OutCamInfoModel", "  Modell:    $s1$"),
    TextLine<&PI::Firmware>("Main|OutCamInfoFirmware", "  Firmware:  $s1$"),
    TextLine<&PI::OwnerName>("Main|OutCamInfoOwner", "  Besitzer:  $s1$"),
    TextLine<&PI::SerialNumber>("Main|OutCamInfoSN", "  Seriennr.: $s1$"),
    ReportLine{"Main|OutCamInfoShutterCount", "  Zähler:    $s1$ Auslösungen", &HoldsShutterCount,
               &AppendShutterCount},
    TextLine<&PI::LensModel>("Main|OutCamInfoLens", "  Objektiv:  $s1$"),
    TextLine<&PI::LensSerialNumber>("Main|OutCamInfoLensSN", "  Obj.-Nr.:  $s1$"),
};

// The exposure bias is a text row for a reason: a number row would leave out a bias of 0 or -0.7,
// because its test asks for a value above zero.
constexpr std::array kSettingsLines = {
    TextLine<&PI::FlashText>("Main|OutCamSetFlash", "  Blitzlicht:              $s1$"),
    NumberLine<&PI::FNumber, kOneDecimal>("Main|OutCamSetFNumber",
                                          "  F-Nummer:                F $s1$"),
    NumberLine<&PI::Aperture, kOneDecimal>("Main|OutCamSetApVal",
                                           "  Blende:                  F $s1$"),
    NumberLine<&PI::MaxAperture, kOneDecimal>("Main|OutCamSetMaxApVal",
                                              "  Maximale Blende:         F $s1$"),
    TextLine<&PI::ExposureTimeText>("Main|OutCamSetExpTimer",
                                    "  Belichtungszeit:         $s1$ Sek."),
    TextLine<&PI::ShutterSpeedText>("Main|OutCamSetSSpeed",
                                    "  Auslösergeschwindigkeit: $s1$ Sek."),
    NumberLine<&PI::FocalLength, kOneDecimal>("Main|OutCamSetFocalLen",
                                              "  Brennweite:              $s1$ mm"),
    TextLine<&PI::ExposureProgramText>("Main|OutCamSetExpProg",
                                       "  Verschlussprogramm:      $s1$"),
    NumberLine<&PI::SubjectDistance, kOneDecimal>("Main|OutCamSetSubjDist",
                                                  "  Fokussierung:            $s1$ m"),
    NumberLine<&PI::IsoSpeed, kWhole>("Main|OutCamSetISOSpeed",
                                      "  ISO-Geschwindigkeit:     ISO-$s1$"),
    TextLine<&PI::MeteringText>("Main|OutCamSetMetering", "  Messmodus:               $s1$"),
    TextLine<&PI::LightSourceText>("Main|OutCamSetLightSrc", "  Lichtquelle:             $s1$"),
    TextLine<&PI::ExposureBiasText>("Main|OutCamSetExpBias",
                                    "  Belichtungskorrektur:    $s1$ EV"),
    TextLine<&PI::WhiteBalanceText>("Main|OutCamSetWB", "  Weißabgleich:            $s1$"),
    NumberLine<&PI::FocalLength35mm, kWhole>("Main|OutCamSetFocal35",
                                             "  Brennweite (KB):         $s1$ mm"),
};

// The altitude is a text as well, so a height at or below sea level is not lost to the number
// test.
constexpr std::array kGpsLines = {
    TextLine<&PI::GpsLatitudeText>("Main|OutGPSLat", "  Breite:  $s1$"),
    TextLine<&PI::GpsLongitudeText>("Main|OutGPSLon", "  Länge:   $s1$"),
    TextLine<&PI::GpsAltitudeText>("Main|OutGPSAlt", "  Höhe:    $s1$ m"),
};

using DV = DescriptiveValues;

// The last row depends on the XMP flag alone, so unreadable XMP data makes the section appear even
// when no descriptive value was found.
constexpr std::array kDescriptionLines = {
    DescribedLine<&DV::Title>("Main|OutDescName", "  Titel:       $s1$"),
    DescribedLine<&DV::Headline>("Main|OutDescHeadline", "  Überschrift: $s1$"),
    DescribedLine<&DV::Caption>("Main|OutDescCaption", "  Bildtext:    $s1$"),
    DescribedLine<&DV::Keywords>("Main|OutDescKeywords", "  Stichwörter: $s1$"),
    DescribedLine<&DV::Creators>("Main|OutDescCreator", "  Urheber:     $s1$"),
    DescribedLine<&DV::Rights>("Main|OutDescRights", "  Rechte:      $s1$"),
    ReportLine{"Main|OutDescPlace", "  Ort:         $s1$", &HoldsPlace, &AppendPlace},
    DescribedLine<&DV::Rating>("Main|OutDescRating", "  Bewertung:   $s1$"),
    DescribedLine<&DV::Label>("Main|OutDescLabel", "  Markierung:  $s1$"),
    ReportLine{"Main|OutDescUnreadable", "  (XMP-Daten nicht lesbar)", &HoldsUnreadableXmp,
               &AppendFixed},
};

// Has a name of its own because it is used twice: within the full report and alone after a failed
// check.
constexpr ReportSection kDescriptionSection = {"Main|OutDescTitle", "Beschreibung:",
                                               kDescriptionLines, true};

// The order here is the order in the report. The first section must be one that is always written:
// the empty line between sections is left out for the first entry only, so if that one were
// skipped, the text would begin with an empty line.
constexpr std::array<ReportSection, 5> kSections = {{
    {"Main|OutPicInfoTitle", "Bild-Informationen:", kPictureLines, false},
    {"Main|OutCamInfoTitle", "Kamera-Informationen:", kCameraLines, false},
    {"Main|OutCamSetTitle", "Kamera-Einstellungen:", kSettingsLines, false},
    kDescriptionSection,
    {"Main|OutGPSTitle", "GPS-Position:", kGpsLines, true},
}};

bool WritesALine(const ReportSection& section, const PictureInfo& info) {
    // These are the tests AppendSection asks, so a true result means that it will write at least
    // one value line.
    return std::any_of(section.lines.begin(), section.lines.end(),
                       [&info](const ReportLine& line) { return line.holds(info); });
}

// A line whose looked-up text is empty still counts as written.
void AppendSection(const ReportSection& section, const PictureInfo& info, std::string& out) {
    AppendLangText(out, section.titleKey, section.titleDefault, {});
    out += ReportLineEnd();
    bool wroteLine = false;
    for (const ReportLine& line : section.lines) {
        if (!line.holds(info)) continue;
        line.append(line, info, out);
        out += ReportLineEnd();
        wroteLine = true;
    }
    // Reached only for sections that are kept without lines, as both callers leave out the others
    // beforehand.
    if (!wroteLine) {
        AppendLangText(out, "Main|OutNoData", "  Keine Daten gefunden.", {});
        out += ReportLineEnd();
    }
}

}  // namespace

std::string ReportSections(const PictureInfo& info) {
    std::string out;
    AppendReportSections(info, out);
    return out;
}

void AppendReportSections(const PictureInfo& info, std::string& out) {
    for (const ReportSection& section : kSections) {
        // Decided before the empty line is added, so that a section left out does not leave two
        // empty lines in a row.
        if (section.onlyWithLines && !WritesALine(section, info)) continue;
        // Compares addresses, which works because the loop variable is a reference into kSections
        // and not a copy.
        if (&section != &kSections.front()) out += ReportLineEnd();
        AppendSection(section, info, out);
    }
}

void AppendDescriptionSection(const PictureInfo& info, std::string& out) {
    // Adds nothing at all without a line to show, so callers need not check for descriptive values
    // first.
    if (!WritesALine(kDescriptionSection, info)) return;
    // Sets the section apart from the failed check's lines, which end without an empty line.
    out += ReportLineEnd();
    AppendSection(kDescriptionSection, info, out);
}

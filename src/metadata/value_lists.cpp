/*
 * Maps the numeric codes of EXIF entries to language-file keys with German default texts. Each
 * public list joins a table of known codes with one name for all the rest, so a lookup has an
 * answer for any code. ListedText goes through AssignListedText, which shares FindListed with
 * IsListed; the text is fetched at each call, so a result already handed out does not follow a
 * later change of language.
 */
#include "metadata/value_lists.h"

#include <algorithm>

#include "language/lang_table.h"

namespace {

// Code 2 has no line here: like every code but 1 and 3 it gets the list's other name, dpi.
// IsListed is therefore false for 2 although its text is a real unit.
constexpr ListedValue kResolutionUnitLines[] = {
    {1, {"Main|IFD0ResUnitNone", "(keine Einheit angegeben)"}},
    {3, {"Main|IFD0ResUnitDPC", "dpc (Punkte/Zentimeter)"}},
};

// The codes of the Exif 2.32 lists; a code without a line of its own, 0 ("not defined",
// "unknown") included, is named as unknown.
constexpr ListedValue kExposureProgramLines[] = {
    {1, {"Main|IFD0ExpPrgMan", "Manuelle Kontrolle"}},
    {2, {"Main|IFD0ExpPrgNorm", "Normale Kontrolle"}},
    {3, {"Main|IFD0ExpPrgOPrior", "Öffnungs-Priorität"}},
    {4, {"Main|IFD0ExpPrgVPrior", "Verschluss-Priorität"}},
    {5, {"Main|IFD0ExpPrgCreaSlow", "Kreativ-Programm (langsam)"}},
    {6, {"Main|IFD0ExpPrgMovFast", "Bewegungs-Programm (schnell)"}},
    {7, {"Main|IFD0ExpPrgPort", "Portraitaufnahme"}},
    {8, {"Main|IFD0ExpPrgLand", "Landschaftsaufnahme"}},
};

// The codes jump from 6 to 255; anything between them is shown as unknown, while 255 has the name
// "Andere" of its own.
constexpr ListedValue kMeteringModeLines[] = {
    {1, {"Main|SubIFDMeteringAverage", "Durchschnitt"}},
    {2, {"Main|SubIFDMeteringCenter", "Mittenbetont"}},
    {3, {"Main|SubIFDMeteringSpot", "Punkt"}},
    {4, {"Main|SubIFDMeteringMultiSpot", "Mehrfach-Punkt"}},
    {5, {"Main|SubIFDMeteringMultiSegment", "Muster"}},
    {6, {"Main|SubIFDMeteringPartial", "Teilbereich"}},
    {255, {"Main|SubIFDMeteringOther", "Andere"}},
};

// The codes are not contiguous, 5 to 8 being absent for example, so the table is searched by code
// and must not be indexed by it.
constexpr ListedValue kLightSourceLines[] = {
    {1, {"Main|SubIFDLightSourceDaylight", "Tageslicht"}},
    {2, {"Main|SubIFDLightSourceFluorescent", "Leuchtstoffröhre"}},
    {3, {"Main|SubIFDLightSourceTungsten", "Glühbirne"}},
    {4, {"Main|SubIFDLightSourceFlash", "Blitzlicht"}},
    {9, {"Main|SubIFDLightSourceFineWeather", "Schönes Wetter"}},
    {10, {"Main|SubIFDLightSourceCloudy", "Bewölkt"}},
    {11, {"Main|SubIFDLightSourceShade", "Schatten"}},
    {12, {"Main|SubIFDLightSourceDaylightFluorescent",
          "Tageslicht-Leuchtstoffröhre (D 5700-7100 K)"}},
    {13, {"Main|SubIFDLightSourceDayWhiteFluorescent",
          "Neutralweiß-Leuchtstoffröhre (N 4600-5500 K)"}},
    {14, {"Main|SubIFDLightSourceCoolWhiteFluorescent",
          "Kaltweiß-Leuchtstoffröhre (W 3800-4500 K)"}},
    {15, {"Main|SubIFDLightSourceWhiteFluorescent", "Weiß-Leuchtstoffröhre (WW 3250-3800 K)"}},
    {16, {"Main|SubIFDLightSourceWarmWhiteFluorescent",
          "Warmweiß-Leuchtstoffröhre (L 2600-3250 K)"}},
    {17, {"Main|SubIFDLightSourceStandardA", "Normlicht A"}},
    {18, {"Main|SubIFDLightSourceStandardB", "Normlicht B"}},
    {19, {"Main|SubIFDLightSourceStandardC", "Normlicht C"}},
    {20, {"Main|SubIFDLightSourceD55", "D55"}},
    {21, {"Main|SubIFDLightSourceD65", "D65"}},
    {22, {"Main|SubIFDLightSourceD75", "D75"}},
    {23, {"Main|SubIFDLightSourceD50", "D50"}},
    {24, {"Main|SubIFDLightSourceIsoStudioTungsten", "ISO-Studio-Kunstlicht"}},
    {255, {"Main|SubIFDLightSourceOther", "Andere Lichtquelle"}},
};

// The codes with a text of their own; the flash description composes the others.
constexpr ListedValue kFlashModeLines[] = {
    {0, {"Main|SubIFDFlashNotUsed", "Nicht verwendet"}},
    {1, {"Main|SubIFDFlashUsed", "Verwendet"}},
};

// The texts name the mirroring first and then the turn; for 5 and 7 that order matters, as
// swapping the two steps gives a different picture.
constexpr ListedValue kOrientationLines[] = {
    {1, {"Main|IFD0Orient1", "Normal"}},
    {2, {"Main|IFD0Orient2", "Horizontal gespiegelt"}},
    {3, {"Main|IFD0Orient3", "Um 180° gedreht"}},
    {4, {"Main|IFD0Orient4", "Vertikal gespiegelt"}},
    {5, {"Main|IFD0Orient5", "Horizontal gespiegelt, um 270° im Uhrzeigersinn gedreht"}},
    {6, {"Main|IFD0Orient6", "Um 90° im Uhrzeigersinn gedreht"}},
    {7, {"Main|IFD0Orient7", "Horizontal gespiegelt, um 90° im Uhrzeigersinn gedreht"}},
    {8, {"Main|IFD0Orient8", "Um 270° im Uhrzeigersinn gedreht"}},
};

// Here 0 is a real setting, so a caller must not take a code of 0 for a missing value.
constexpr ListedValue kWhiteBalanceLines[] = {
    {0, {"Main|SubIFDWBAuto", "Automatisch"}},
    {1, {"Main|SubIFDWBManual", "Manuell"}},
};

// Gives the first line with the code, so a duplicate further down would never be reached, and the
// lines need no sorting. The pointer leads into the list's table, not to a copy; null means that
// the code has no line.
const ListedValue* FindListed(const ValueList& list, int code) {
    const auto line = std::find_if(list.known.begin(), list.known.end(),
                                   [code](const ListedValue& v) { return v.code == code; });
    return line != list.known.end() ? &*line : nullptr;
}

}  // namespace

// The lists hold only views of the tables above, which last as long as the program. The extern
// declarations in the header give these constants external linkage; a namespace-scope const
// without one would be local to this file.
const ValueList kResolutionUnits = {
    kResolutionUnitLines, {"Main|IFD0ResUnitDPI", "dpi (Punkte/Zoll)"}};
const ValueList kExposurePrograms = {
    kExposureProgramLines, {"Main|IFD0ExpPrgUnknown", "(unbekannt)"}};
const ValueList kMeteringModes = {
    kMeteringModeLines, {"Main|SubIFDMeteringUnknown", "(unbekannt)"}};
const ValueList kLightSources = {
    kLightSourceLines, {"Main|SubIFDLightSourceUnknown", "(unbekannt)"}};
// Only 0 and 1 are found here: a code such as 25 would come out as "(unbekannt)", so IsListed has
// to be asked before the text is used for a combined flash code.
const ValueList kFlashModes = {kFlashModeLines, {"Main|SubIFDFlashUnknown", "(unbekannt)"}};
const ValueList kOrientations = {kOrientationLines, {"Main|IFD0OrientUnknown", "(unbekannt)"}};
const ValueList kWhiteBalances = {kWhiteBalanceLines, {"Main|SubIFDWBUnknown", "(unbekannt)"}};

std::string NameText(const ValueName& name) { return GetLangText(name.key, name.defaultText); }

bool IsListed(const ValueList& list, int code) { return FindListed(list, code) != nullptr; }

void AssignListedText(std::string& text, const ValueList& list, int code) {
    const ListedValue* line = FindListed(list, code);
    // Both branches are existing objects, so the reference binds without a copy. Light source 5,
    // for example, finds no line and takes the list's other name.
    const ValueName& name = line ? line->name : list.other;
    // The next call appends, so text left from an earlier picture would otherwise stay in front of
    // the new name.
    text.clear();
    AppendLangText(text, name.key, name.defaultText, {});
}

std::string ListedText(const ValueList& list, int code) {
    std::string text;
    AssignListedText(text, list, code);
    return text;
}

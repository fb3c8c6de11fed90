/*
 * Maps numeric EXIF codes to names in the user's language. Each list pairs a table of known codes
 * with one fallback name, and FindListed searches the table for both IsListed and ListedText. The
 * tables hold only language keys and German default texts; the wording is fetched through
 * GetLangText when a name is asked for. The data is constant, so the lookups share no changing
 * state.
 */
#include "metadata/value_lists.h"

#include <algorithm>

#include "language/lang_table.h"

namespace {

// Code 2 has no line here on purpose of the lookup: it takes the list's fallback, which is dpi.
// IsListed is therefore false for 2 although ListedText gives a real unit.
constexpr ListedValue kResolutionUnitLines[] = {
    {1, {"Main|IFD0ResUnitNone", "(keine Einheit angegeben)"}},
    {3, {"Main|IFD0ResUnitDPC", "dpc (Punkte/Zentimeter)"}},
};

constexpr ListedValue kExposureProgramLines[] = {
    {0, {"Main|IFD0ExpPrgAuto", "Automatische Kontrolle"}},
    {1, {"Main|IFD0ExpPrgMan", "Manuelle Kontrolle"}},
    {2, {"Main|IFD0ExpPrgNorm", "Normale Kontrolle"}},
    {3, {"Main|IFD0ExpPrgOPrior", "Öffnungs-Priorität"}},
    {4, {"Main|IFD0ExpPrgVPrior", "Verschluss-Priorität"}},
    {5, {"Main|IFD0ExpPrgCreaSlow", "Kreativ-Programm (langsam)"}},
    {6, {"Main|IFD0ExpPrgMovFast", "Bewegungs-Programm (schnell)"}},
    {7, {"Main|IFD0ExpPrgPort", "Portraitaufnahme"}},
    {8, {"Main|IFD0ExpPrgLand", "Landschaftsaufnahme"}},
};

// Codes 0 and 2 share one key, so a translation of it changes both.
constexpr ListedValue kMeteringModeLines[] = {
    {0, {"Main|SubIFDMeteringCenter", "Mittenbetont"}},
    {1, {"Main|SubIFDMeteringAverage", "Durchschnitt"}},
    {2, {"Main|SubIFDMeteringCenter", "Mittenbetont"}},
    {3, {"Main|SubIFDMeteringSpot", "Punkt"}},
    {4, {"Main|SubIFDMeteringMultiSpot", "Mehrfach-Punkt"}},
    {5, {"Main|SubIFDMeteringMultiSegment", "Muster"}},
};

// The codes have a gap: 4 to 9 are not listed and get the fallback name, as does anything above
// 10.
constexpr ListedValue kLightSourceLines[] = {
    {0, {"Main|SubIFDLightSourceAuto", "Automatisch"}},
    {1, {"Main|SubIFDLightSourceDaylight", "Tageslicht"}},
    {2, {"Main|SubIFDLightSourceFluorescent", "Leutstoffröhre"}},
    {3, {"Main|SubIFDLightSourceTungsten", "Glühbirne"}},
    {10, {"Main|SubIFDLightSourceFlash", "Blitzlicht"}},
};

// Codes are compared as whole numbers, not bit by bit, so a value such as 9 gets the fallback even
// though its lowest bit is set as in 1.
constexpr ListedValue kFlashModeLines[] = {
    {0, {"Main|SubIFDFlashNotUsed", "Nicht verwendet"}},
    {1, {"Main|SubIFDFlashUsed", "Verwendet"}},
    {5, {"Main|SubIFDFlashUsedRel", "Verwendet und ausgelöst"}},
    {7, {"Main|SubIFDFlashUsedNoRel", "Verwendet aber nicht ausgelöst"}},
};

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

constexpr ListedValue kWhiteBalanceLines[] = {
    {0, {"Main|SubIFDWBAuto", "Automatisch"}},
    {1, {"Main|SubIFDWBManual", "Manuell"}},
};

// A linear search in which the first line with the code wins, so a duplicate further down would
// never be seen. The pointer leads into the static table, not into a copy, and stays valid after
// the call.
const ListedValue* FindListed(const ValueList& list, int code) {
    const auto line = std::find_if(list.known.begin(), list.known.end(),
                                   [code](const ListedValue& v) { return v.code == code; });
    return line != list.known.end() ? &*line : nullptr;
}

}  // namespace

// The list only views its table through a span, so the table must have static storage. The extern
// declarations in the header give these constants external linkage; without them a namespace-scope
// const would be private to this source file.
const ValueList kResolutionUnits = {
    kResolutionUnitLines, {"Main|IFD0ResUnitDPI", "dpi (Punkte/Zoll)"}};
const ValueList kExposurePrograms = {
    kExposureProgramLines, {"Main|IFD0ExpPrgUnknown", "(unbekannt)"}};
const ValueList kMeteringModes = {
    kMeteringModeLines, {"Main|SubIFDMeteringUnknown", "(unbekannt)"}};
const ValueList kLightSources = {
    kLightSourceLines, {"Main|SubIFDLightSourceUnknown", "(unbekannt)"}};
const ValueList kFlashModes = {kFlashModeLines, {"Main|SubIFDFlashUnknown", "(unbekannt)"}};
const ValueList kOrientations = {kOrientationLines, {"Main|IFD0OrientUnknown", "(unbekannt)"}};
const ValueList kWhiteBalances = {kWhiteBalanceLines, {"Main|SubIFDWBUnknown", "(unbekannt)"}};

std::string NameText(const ValueName& name) { return GetLangText(name.key, name.defaultText); }

bool IsListed(const ValueList& list, int code) { return FindListed(list, code) != nullptr; }

std::string ListedText(const ValueList& list, int code) {
    // For orientation 6 this finds the line for a 90° turn; for 9 it finds none, and the list's
    // fallback name is used.
    const ListedValue* line = FindListed(list, code);
    return NameText(line ? line->name : list.other);
}

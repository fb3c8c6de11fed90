#include "app/windows/design_font.h"

#include <cmath>

#include "app/windows/screen_scale.h"

namespace {

constexpr double kPointsPerInch = 72;

struct DesignFace {
    const wchar_t* face;
    int hundredthsOfPoint;
    LONG weight;
    bool underline;
    BYTE pitchAndFamily;
};

DesignFace FaceOf(DesignFont font) {
    switch (font) {
    case DesignFont::Bold:
        return {L"Tahoma", 825, FW_BOLD, false, DEFAULT_PITCH};
    case DesignFont::Link:
        return {L"Tahoma", 825, FW_NORMAL, true, DEFAULT_PITCH};
    case DesignFont::Container:
        return {L"MS Sans Serif", 825, FW_NORMAL, false, DEFAULT_PITCH};
    case DesignFont::Report:
        // The report's columns line up only in a font whose characters are all as wide.
        return {L"Courier New", 900, FW_NORMAL, false, FIXED_PITCH | FF_MODERN};
    case DesignFont::None:
    case DesignFont::Normal:
        break;
    }
    return {L"Tahoma", 825, FW_NORMAL, false, DEFAULT_PITCH};
}

}  // namespace

int FontHeightOfPoints(double points) {
    // Negative: the size of the characters, not of the cell.
    return -static_cast<int>(std::lround(points * CurrentScreenScale().dpiY / kPointsPerInch));
}

LOGFONTW DesignLogFont(DesignFont font) {
    const DesignFace design = FaceOf(font);
    LOGFONTW logFont{};
    logFont.lfHeight = FontHeightOfPoints(design.hundredthsOfPoint / 100.0);
    logFont.lfWeight = design.weight;
    logFont.lfUnderline = design.underline ? TRUE : FALSE;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfPitchAndFamily = design.pitchAndFamily;
    lstrcpynW(logFont.lfFaceName, design.face, LF_FACESIZE);
    return logFont;
}

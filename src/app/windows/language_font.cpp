#include "app/windows/language_font.h"

#include <string>

#include "app/windows/design_font.h"
#include "app/windows/window_step.h"
#include "common/text_helpers.h"
#include "language/lang_table.h"
#include "language/language_charset.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr std::size_t kSizeCharacters = 2;

// The three font values of the active language, read once per pass.
struct LanguageFont {
    std::wstring face;
    double points;
    int charset;
};

LanguageFont ActiveLanguageFont() {
    const std::string size = GetLangText("FontSize", "8");
    return {platform::Utf8ToWide(GetLangText("FontName", "Tahoma")),
            LeadingNumber(size.substr(0, kSizeCharacters)),
            CharsetNumber(GetLangText("Charset", "0"))};
}

bool CurrentFont(HWND control, LOGFONTW& font) {
    const auto current = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return current != nullptr && GetObjectW(current, sizeof font, &font) == sizeof font;
}

// Each value on its own: one the font cannot take leaves that attribute as it was.
void SetFace(LOGFONTW& font, const std::wstring& face) {
    if (face.empty() || face.size() >= LF_FACESIZE) return;
    lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
}

void SetSize(LOGFONTW& font, double points) {
    const int height = FontHeightOfPoints(points);
    if (height == 0) return;
    font.lfHeight = height;
    font.lfWidth = 0;
}

void SetCharset(LOGFONTW& font, int charset) {
    if (charset < 0 || charset > 255) return;
    font.lfCharSet = static_cast<BYTE>(charset);
}

void SetFont(HWND control, const LOGFONTW& font, FontSet& fonts) {
    if (const HFONT handle = fonts.Get(font))
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
}

struct PassData {
    const LanguageFont* language;
    FontSet* fonts;
};

BOOL CALLBACK ApplyToControl(HWND control, LPARAM data) {
    const auto& pass = *reinterpret_cast<const PassData*>(data);
    LOGFONTW font{};
    // Controls without a font of their own (lines, pictures) are passed over.
    if (!CurrentFont(control, font)) return TRUE;
    SetFace(font, pass.language->face);
    SetSize(font, pass.language->points);
    SetCharset(font, pass.language->charset);
    RunStep([&] { SetFont(control, font, *pass.fonts); });
    return TRUE;
}

}  // namespace

void ApplyLanguageFont(HWND window, FontSet& fonts) {
    const LanguageFont language = ActiveLanguageFont();
    PassData pass{&language, &fonts};
    EnumChildWindows(window, ApplyToControl, reinterpret_cast<LPARAM>(&pass));
}

void SetControlFace(HWND control, const wchar_t* face, double points, FontSet& fonts) {
    LOGFONTW font{};
    if (!CurrentFont(control, font)) return;
    SetFace(font, face);
    SetSize(font, points);
    SetFont(control, font, fonts);
}

#include "app/windows/frm_opt.h"

#include "app/app_ids.h"
#include "app/settings/preview_setting.h"
#include "app/settings/settings_file.h"
#include "app/windows/control_table.h"
#include "app/windows/language_font.h"
#include "app/windows/modal_loop.h"
#include "app/windows/window_placement.h"
#include "app/windows/window_step.h"
#include "app/windows/window_text.h"
#include "language/lang_table.h"
#include "platform/win32/wide_text.h"
#include "styles/style_manifest.h"

namespace {

constexpr wchar_t kClassName[] = L"FotoskopSettings";

// The preview's check box adds a row below the styles' one; the frame, its container, the
// buttons and the dialog move down or grow by it.
constexpr int kPreviewRowTwips = 285;

// Owned and without WS_EX_APPWINDOW: no button in the task bar. The buttons 6 pixels above the
// lower edge only fit when the layout's size is the inside, not the outer size.
constexpr TopWindowLayout kWindow{kClassName,
                                  L"Einstellungen",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                                  6000,
                                  1275 + kPreviewRowTwips,
                                  true};

constexpr ControlRow kControls[] = {
    {IDC_OPT_FRAPROGSET, kWindowItself, L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT,
     {90, 90, 5820, 600 + kPreviewRowTwips}, DesignFont::Normal, "Settings|fraProgSet",
     "Programmeinstellungen"},
    {IDC_OPT_PICPROGSET, IDC_OPT_FRAPROGSET, L"STATIC", 0, WS_EX_CONTROLPARENT,
     {45, 225, 5730, 330 + kPreviewRowTwips}, DesignFont::Container, nullptr, ""},
    {IDC_OPT_CHKSTYLEXP, IDC_OPT_PICPROGSET, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0,
     {90, 45, 5550, 240}, DesignFont::Normal, "Settings|chkStyleXP",
     "XP-Styles aktivieren (erfordert einen Neustart des Programms)"},
    {IDC_OPT_CHKPREVIEW, IDC_OPT_PICPROGSET, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0,
     {90, 45 + kPreviewRowTwips, 5550, 240}, DesignFont::Normal, "Settings|chkPreview",
     "Vorschau des Bildes anzeigen"},
    // OK is the default button: Enter accepts the dialog, Esc cancels it.
    {IDC_OPT_CMDOK, kWindowItself, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
     {3060, 810 + kPreviewRowTwips, 1365, 375}, DesignFont::Normal, "Public|cmdOk", "OK"},
    {IDC_OPT_CMDCANCEL, kWindowItself, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0,
     {4545, 810 + kPreviewRowTwips, 1365, 375}, DesignFont::Normal, "Public|cmdCancel",
     "Abbrechen"},
};

}  // namespace

HWND FrmOpt::Create(HWND owner) { return CreateTop(kWindow, InstanceOf(owner), owner); }

std::optional<LRESULT> FrmOpt::OnMessage(UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_CLOSE:
        OnCancel();
        return 0;
    case WM_NCDESTROY:
        closed_ = true;
        break;
    }
    return std::nullopt;
}

bool FrmOpt::OnCreate() {
    CreateControls(window_, kControls, CurrentScreenScale(), designFonts_);
    chkStyleXP_ = FindControl(window_, IDC_OPT_CHKSTYLEXP);
    if (chkStyleXP_ == nullptr || GetDlgItem(window_, IDC_OPT_CMDOK) == nullptr ||
        GetDlgItem(window_, IDC_OPT_CMDCANCEL) == nullptr)
        return false;
    focus_.Remember(chkStyleXP_);
    Load();
    return true;
}

void FrmOpt::Load() {
    CenterOnScreen(window_);
    RunStep([this] { ApplyLanguage(); });
    SendMessageW(chkStyleXP_, BM_SETCHECK, AppSettings.UseStyleXP ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(FindControl(window_, IDC_OPT_CHKPREVIEW), BM_SETCHECK,
                 AppSettings.ShowPreview ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FrmOpt::ApplyLanguage() {
    RunStep([this] { ApplyLanguageFont(window_, languageFonts_); });
    RunStep([this] { SetWindowTextUtf8(window_, GetLangText("Settings|Title", "Einstellungen")); });
    ApplyCaptions(window_, kControls);
}

void FrmOpt::OnCommand(WORD id, WORD) {
    switch (id) {
    case IDC_OPT_CMDOK:
    case IDOK:  // Enter
        OnOk();
        break;
    case IDC_OPT_CMDCANCEL:
    case IDCANCEL:  // Esc
        OnCancel();
        break;
    }
}

void FrmOpt::OnOk() {
    AppSettings.UseStyleXP = SendMessageW(chkStyleXP_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    RunStep([] { WriteIni(IniPath, "Settings", "UseStyleXP", AppSettings.UseStyleXP ? "1" : "0"); });
    if (!AppSettings.UseStyleXP) {
        RunStep([] {
            // Normal attributes first, so that a read-only manifest goes as well.
            const std::wstring manifest = platform::Utf8ToWide(StyleManifestPath());
            SetFileAttributesW(manifest.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(manifest.c_str());
        });
    }
    const bool preview =
        SendMessageW(FindControl(window_, IDC_OPT_CHKPREVIEW), BM_GETCHECK, 0, 0) == BST_CHECKED;
    RunStep([preview] { StoreShowPreview(preview); });
    CloseModal(window_);
}

void FrmOpt::OnCancel() { CloseModal(window_); }

void ShowSettingsDialog(HWND owner) { ShowModal<FrmOpt>(owner); }

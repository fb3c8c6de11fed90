/*
 * Builds a small modal dialog with one check box that edits AppSettings.UseStyleXP, and stores the
 * choice when OK is pressed. Create makes the hidden window; its WM_CREATE builds the nested
 * controls, centres the window, puts the language's texts in place and ticks the box from the
 * setting. Nothing is written while the box is clicked: its state is read once, in OnOk. Cancel
 * and the close button end in CloseModal without touching the setting, and WM_NCDESTROY finally
 * marks the dialog as closed.
 */
#include "app/frm_opt.h"

#include "app/app_ids.h"
#include "app/design_font.h"
#include "app/modal_loop.h"
#include "app/settings_file.h"
#include "app/window_placement.h"
#include "app/window_text.h"
#include "app/window_thunk.h"
#include "language/lang_table.h"
#include "platform/win32/wide_text.h"
#include "styles/style_manifest.h"

namespace {

constexpr wchar_t kClassName[] = L"FotoskopSettings";
// The inside of the dialog: the buttons 6 pixels above its lower edge only fit when this size
// is the client area, not the outer size.
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 85;
// Without WS_VISIBLE the window starts hidden, so it can be filled and centred before it is shown.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

struct ControlPlace {
    int left;
    int top;
    int width;
    int height;
};

// Places inside the frame and the container count from their own top left corner.
constexpr ControlPlace kFraProgSet{6, 6, 388, 40};
constexpr ControlPlace kPicProgSet{3, 15, 382, 22};
// Counted through its two parents, the check box starts at 6 + 3 + 6 = 15 across and 6 + 15 + 3 =
// 24 down in the dialog.
constexpr ControlPlace kChkStyleXP{6, 3, 370, 16};
constexpr ControlPlace kCmdOk{204, 54, 91, 25};
constexpr ControlPlace kCmdCancel{303, 54, 91, 25};

HWND CreateControl(HWND parent, const wchar_t* className, DWORD style, DWORD extendedStyle, int id,
                   const ControlPlace& place, const wchar_t* text) {
    // For a child window the menu argument carries the control's id, which comes back in the low
    // word of WM_COMMAND's wParam.
    return CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style,
                           place.left, place.top, place.width, place.height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           nullptr);
}

void SetCaption(HWND control, const char* key, const char* defaultText) {
    SetWindowTextUtf8(control, GetLangText(key, defaultText));
}

}  // namespace

HWND FrmOpt::Create(HWND owner) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowThunk<FrmOpt>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    // The class stays registered after the dialog is gone, so a second opening finds it here and
    // skips the registration, which would fail for a name already taken.
    if (!GetClassInfoExW(instance, kClassName, &windowClass) && !RegisterClassExW(&windowClass))
        return nullptr;
    // Owned and without WS_EX_APPWINDOW: no button in the task bar.
    RECT outer{0, 0, kClientWidth, kClientHeight};
    // The rectangle grows outwards from the client area, so left and top turn negative and the
    // outer size is the difference of the edges.
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExtendedStyle);
    CreateWindowExW(kExtendedStyle, kClassName, L"Einstellungen", kStyle, 0, 0,
                    outer.right - outer.left, outer.bottom - outer.top, owner, nullptr, instance,
                    this);
    return window_;
}

LRESULT FrmOpt::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // An answer of -1 makes CreateWindowExW destroy the window and fail.
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        // Handled here because the default answer to WM_CLOSE would destroy the window at once,
        // past CloseModal.
        CloseModal(window_);
        return 0;
    case WM_NCDESTROY:
        closed_ = true;
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool FrmOpt::OnCreate() {
    CreateControls();
    // The check box stands for its parents too: without the frame or the container it has no
    // parent, and a child window cannot be made without one.
    if (chkStyleXP_ == nullptr || cmdOk_ == nullptr || cmdCancel_ == nullptr) return false;
    Load();
    return true;
}

void FrmOpt::CreateControls() {
    fraProgSet_ = CreateControl(window_, L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT,
                                IDC_OPT_FRAPROGSET, kFraProgSet, L"Programmeinstellungen");
    picProgSet_ = CreateControl(fraProgSet_, L"STATIC", 0, WS_EX_CONTROLPARENT, IDC_OPT_PICPROGSET,
                                kPicProgSet, L"");
    // The check box sends its WM_COMMAND to the container, not to the dialog; being an automatic
    // one, it switches its own tick.
    chkStyleXP_ = CreateControl(picProgSet_, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0,
                                IDC_OPT_CHKSTYLEXP, kChkStyleXP,
                                L"XP-Styles aktivieren (erfordert einen Neustart des Programms)");
    // Neither button is the default or the cancel button.
    cmdOk_ = CreateControl(window_, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, IDC_OPT_CMDOK, kCmdOk,
                           L"Ok");
    cmdCancel_ = CreateControl(window_, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0,
                               IDC_OPT_CMDCANCEL, kCmdCancel, L"Abbrechen");
    designFont_ = CreateDesignFont(L"Tahoma", 825);
    containerFont_ = CreateDesignFont(L"MS Sans Serif", 825);
    SetFontOfChildren(window_, designFont_.get());
    if (picProgSet_) SendMessageW(picProgSet_, WM_SETFONT, reinterpret_cast<WPARAM>(containerFont_.get()), FALSE);
}

void FrmOpt::Load() {
    CenterOnScreen(window_);
    ApplyLanguage();
    SendMessageW(chkStyleXP_, BM_SETCHECK, AppSettings.UseStyleXP ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FrmOpt::ApplyLanguage() {
    ApplyLanguageFont(window_, languageFonts_);
    SetCaption(window_, "Settings|Title", "Einstellungen");
    SetCaption(fraProgSet_, "Settings|fraProgSet", "Programmeinstellungen");
    SetCaption(chkStyleXP_, "Settings|chkStyleXP",
               "XP-Styles aktivieren (erfordert einen Neustart des Programms)");
    SetCaption(cmdOk_, "Public|cmdOk", "Ok");
    SetCaption(cmdCancel_, "Public|cmdCancel", "Abbrechen");
}

void FrmOpt::OnCommand(WORD id) {
    switch (id) {
    case IDC_OPT_CMDOK:
        OnOk();
        break;
    case IDC_OPT_CMDCANCEL:
        CloseModal(window_);
        break;
    }
}

void FrmOpt::OnOk() {
    AppSettings.UseStyleXP = SendMessageW(chkStyleXP_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    WriteIni(IniPath, "Settings", "UseStyleXP", AppSettings.UseStyleXP ? "1" : "0");
    // Switched on, the setting is only stored; switched off, the manifest file is removed as well.
    if (!AppSettings.UseStyleXP) {
        // Normal attributes first, so that a read-only manifest goes as well.
        const std::wstring manifest = platform::Utf8ToWide(StyleManifestPath());
        SetFileAttributesW(manifest.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(manifest.c_str());
    }
    CloseModal(window_);
}

void ShowSettingsDialog(HWND owner) { ShowModal<FrmOpt>(owner); }

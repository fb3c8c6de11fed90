/*
 * Shows the about dialog, built from a control table and filled from the version resource and the
 * language table. Creation leads through OnCreate to Load, whose steps depend on their order:
 * texts need the version, and link widths need both the final font and the final texts. Plain
 * static labels act as links: colour, cursor, width and click handling look them up in one list,
 * kLinks. ShowFlag decides between a flag file and the built-in drawing and leaves the choice in
 * flag_ and builtInFlag_ for the later paint messages. Controls inside the language frame reach
 * the dialog through PanelProc.
 */
#include "app/windows/frm_info.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "app/app_ids.h"
#include "app/windows/builtin_flag.h"
#include "app/windows/control_table.h"
#include "app/windows/language_font.h"
#include "app/windows/link_target.h"
#include "app/windows/looked_up_text.h"
#include "app/windows/modal_loop.h"
#include "app/windows/window_class.h"
#include "app/windows/window_placement.h"
#include "app/windows/window_step.h"
#include "app/windows/window_text.h"
#include "common/app_paths.h"
#include "common/file_helpers.h"
#include "language/lang_table.h"
#include "language/language_file.h"
#include "platform/win32/wide_text.h"

#ifndef FOTOSKOP_MAKER_WEB
#error "FOTOSKOP_MAKER_WEB comes from the build settings"
#endif
#ifndef FOTOSKOP_MAKER_EMAIL
#error "FOTOSKOP_MAKER_EMAIL comes from the build settings"
#endif

namespace {

constexpr wchar_t kClassName[] = L"FotoskopInfo";
constexpr wchar_t kPanelClassName[] = L"FotoskopInfoPanel";

// Owned and without WS_EX_APPWINDOW: no button in the task bar. The layout's margins (6 pixels
// on either side of the frame, 6 below the button) only fit when its size is the inside, not
// the outer size.
constexpr TopWindowLayout kWindow{kClassName,
                                  L"",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                                  6180,
                                  3975,
                                  true};

// A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: the icon is 32 pixels wide and the
// flag's gap 6.
constexpr int kIconTwips = 480;
constexpr int kFlagGapTwips = 90;
constexpr COLORREF kLinkColor = RGB(0, 68, 221);

constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
constexpr DWORD kRightLabel = SS_RIGHT | SS_NOPREFIX;
// SS_NOTIFY makes a label report clicks. Without it a static control is also transparent to the
// mouse, so neither the hand cursor nor the tooltip would find it. SS_NOPREFIX keeps an ampersand
// in the text from turning into an underline.
constexpr DWORD kLink = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
constexpr int kFrame = IDC_INFO_FRALANGUAGE;
constexpr int kPanel = IDC_INFO_PICPROGSET;
constexpr DesignFont kText = DesignFont::Normal;
constexpr DesignFont kLinkFont = DesignFont::Link;

// Places are left, top, width and height in twips, measured within the parent named in the second
// column. A parent stands before the controls inside it, since a child window can only be created
// in a window that exists: first the frame, then the panel, then the panel's labels. Rows without
// a language key keep the text given here unless SetTexts replaces it.
constexpr ControlRow kControls[] = {
    {IDC_INFO_IMGICON, kWindowItself, L"STATIC", SS_ICON, 0, {225, 225, 480, 480},
     DesignFont::None, nullptr, ""},
    {IDC_INFO_LBLTITLE, kWindowItself, L"STATIC", kLabel, 0, {945, 135, 5145, 240},
     DesignFont::Bold, nullptr, "#"},
    {IDC_INFO_LBLDESCR, kWindowItself, L"STATIC", kLabel, 0, {945, 360, 5145, 240}, kText,
     nullptr, "#"},
    {IDC_INFO_LBLVERSION, kWindowItself, L"STATIC", kLabel, 0, {945, 585, 5145, 240}, kText,
     nullptr, "#"},
    {IDC_INFO_LBLCOPYRIGHT, kWindowItself, L"STATIC", kLabel, 0, {90, 900, 6000, 240}, kText,
     nullptr, ""},
    {IDC_INFO_LBLRIGHTS, kWindowItself, L"STATIC", kLabel, 0, {90, 1125, 6000, 240}, kText,
     "Info|lblRights", "Alle Rechte vorbehalten."},
    {IDC_INFO_LBLWWW, kWindowItself, L"STATIC", kRightLabel, 0, {90, 1440, 1320, 240}, kText,
     "Public|lblWebsite", "Webseite:"},
    {IDC_INFO_LBLWEBSITE, kWindowItself, L"STATIC", kLink, 0, {1485, 1440, 1545, 240},
     kLinkFont, nullptr, FOTOSKOP_MAKER_WEB},
    {IDC_INFO_LBLEMAIL, kWindowItself, L"STATIC", kRightLabel, 0, {90, 1665, 1320, 240}, kText,
     "Public|lblEMail", "E-Mail:"},
    {IDC_INFO_LBLMAIL, kWindowItself, L"STATIC", kLink, 0, {1485, 1665, 1005, 240}, kLinkFont,
     nullptr, FOTOSKOP_MAKER_EMAIL},
    {IDC_INFO_FRALANGUAGE, kWindowItself, L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT,
     {90, 2070, 6000, 1320}, kText, "Info|fraLanguage", "Sprache"},
    {IDC_INFO_PICPROGSET, kFrame, kPanelClassName, 0, WS_EX_CONTROLPARENT, {45, 225, 5910, 1050},
     kText, nullptr, ""},
    {IDC_INFO_PICFLAG, kPanel, L"STATIC", SS_OWNERDRAW, 0, {585, 60, 825, 165},
     DesignFont::None, nullptr, ""},
    {IDC_INFO_LBLLANGUAGE, kPanel, L"STATIC", kLabel, 0, {1485, 45, 4335, 240}, kText,
     "Language|Language", "Deutsch (intern)"},
    {IDC_INFO_LBLLANGAUTHOR, kPanel, L"STATIC", kRightLabel, 0, {90, 315, 1320, 240}, kText,
     "Info|lblAuthor", "Autor:"},
    {IDC_INFO_LBLLANGAUTHORNAME, kPanel, L"STATIC", kLabel, 0, {1485, 315, 4335, 240}, kText,
     "Language|Author", "Kranich"},
    {IDC_INFO_LBLLANGWWW, kPanel, L"STATIC", kRightLabel, 0, {90, 540, 1320, 240}, kText,
     "Public|lblWebsite", "Webseite:"},
    {IDC_INFO_LBLLANGWEBSITE, kPanel, L"STATIC", kLink, 0, {1485, 540, 45, 240}, kLinkFont,
     nullptr, ""},
    {IDC_INFO_LBLLANGEMAIL, kPanel, L"STATIC", kRightLabel, 0, {90, 765, 1320, 240}, kText,
     "Public|lblEMail", "E-Mail:"},
    {IDC_INFO_LBLLANGMAIL, kPanel, L"STATIC", kLink, 0, {1485, 765, 45, 240}, kLinkFont, nullptr,
     ""},
    {IDC_INFO_CMDOK, kWindowItself, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0,
     {4725, 3510, 1365, 375}, kText, "Public|cmdOk", "OK"},
};

constexpr LookedUpText kTooltips[] = {
    {IDC_INFO_LBLWEBSITE, "Info|ttVisitAuthor", "Homepage des Autors besuchen"},
    {IDC_INFO_LBLMAIL, "Info|ttMailAuthor", "E-Mail an den Autor senden"},
    {IDC_INFO_LBLLANGWEBSITE, "Info|ttVisitTranslator", "Homepage des \u00DCbersetzers besuchen"},
    {IDC_INFO_LBLLANGMAIL, "Info|ttMailTranslator", "E-Mail an den \u00DCbersetzer schreiben"},
};

enum class LinkKind { Web, Mail };

struct Link {
    int id;
    LinkKind kind;
};

// A further link label needs a row here as well as the kLink style in the control table; the row's
// kind decides how OpenLink treats its text.
constexpr Link kLinks[] = {
    {IDC_INFO_LBLWEBSITE, LinkKind::Web},
    {IDC_INFO_LBLMAIL, LinkKind::Mail},
    {IDC_INFO_LBLLANGWEBSITE, LinkKind::Web},
    {IDC_INFO_LBLLANGMAIL, LinkKind::Mail},
};

constexpr FailureBox kMailFailure{
    "Info|msgNoStdMailText", "Ihr Standard-Mailprogramm konnte nicht ge\u00F6ffnet werden!",
    "Info|msgNoStdMailTitle", "Keinen Standard-Mailprogramm gefunden"};

// The place of a control in its parent's pixels.
RECT ChildRect(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // GetWindowRect answers in screen coordinates. A RECT has the layout of two POINTs, so a count
    // of 2 converts both corners in one call.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The panel inside the language frame is a plain container; what its controls report belongs
// to the dialog.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_DRAWITEM:
        // GA_ROOT follows parents but not owners, so from the panel it passes the group box and
        // stops at the dialog, not at the dialog's owner. The result must be handed back
        // unchanged: for WM_CTLCOLORSTATIC it is the brush the label is painted with.
        return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

}  // namespace

FrmInfo::FrmInfo() : shellOpen(OpenWithShell), errorBox(ShowErrorBox) {}

HWND FrmInfo::Create(HWND owner) {
    const HINSTANCE instance = InstanceOf(owner);
    // The control table contains a window of this class, so the class has to be registered before
    // the controls are created.
    if (!RegisterWindowClass(instance, kPanelClassName, PanelProc)) return nullptr;
    return CreateTop(kWindow, instance, owner);
}

// An empty result means that the message was not dealt with here.
std::optional<LRESULT> FrmInfo::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
        return OnColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam), lParam);
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CLOSE:
        // DefWindowProc would answer WM_CLOSE by destroying the window; the dialog has to end
        // through CloseModal instead.
        CloseModal(window_);
        return 0;
    }
    return std::nullopt;
}

// The OK button is the one control whose absence makes creation fail. A missing icon or tooltip
// window does not stop it. The scale is read first because the control places and the icon size
// are computed from it.
bool FrmInfo::OnCreate() {
    scale_ = CurrentScreenScale();
    CreateControls(window_, kControls, scale_, designFonts_);
    const HWND ok = GetDlgItem(window_, IDC_INFO_CMDOK);
    if (ok == nullptr) return false;
    focus_.Remember(ok);
    const HINSTANCE instance = InstanceOf(window_);
    // The icon at the size of its place, so that a larger screen resolution takes a larger image.
    if (const auto icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_FOTOSKOP),
                                                        IMAGE_ICON, scale_.X(kIconTwips),
                                                        scale_.Y(kIconTwips), LR_SHARED)))
        SendMessageW(Control(IDC_INFO_IMGICON), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    // The dialog owns the tooltip window, so Windows destroys it together with the dialog.
    // TTS_ALWAYSTIP shows tips even while the dialog is inactive, and TTS_NOPREFIX leaves
    // ampersands in the text alone.
    tooltips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    Load();
    return true;
}

// The version comes first because the title, several labels and the mail link use it.
// FitLinkWidths comes last because it measures the texts set by SetTexts in the fonts set by
// ApplyLanguageFont.
void FrmInfo::Load() {
    RunStep([this] { version_ = ReadProgramVersion(); });
    RunStep([this] { ApplyLanguageFont(window_, languageFonts_); });
    CenterOnScreen(window_);
    SetTexts();
    RunStep([this] { AddTooltips(); });
    RunStep([this] { ShowFlag(); });
    RunStep([this] { FitLinkWidths(); });
}

void FrmInfo::SetTexts() {
    // The text is passed as a function, so that it is computed inside the step of its own control
    // and not before that step starts.
    const auto set = [this](int id, const auto& text) {
        RunStep([&] { SetWindowTextUtf8(Control(id), text()); });
    };
    RunStep([this] {
        SetWindowTextUtf8(window_, GetLangText("Info|TitleAbout", "Info \u00FCber") + " " +
                                       version_.ProductName);
    });
    set(IDC_INFO_LBLTITLE, [this] { return version_.ProductName; });
    set(IDC_INFO_LBLDESCR,
        [this] { return GetLangText("Info|Description", version_.FileDescription); });
    set(IDC_INFO_LBLVERSION, [this] {
        return GetLangTextWith("Info|lblVersion", "Version $s1$", {VersionText(version_)});
    });
    set(IDC_INFO_LBLCOPYRIGHT, [this] { return version_.LegalCopyright; });
    // The plain lookups, the button's caption among them.
    ApplyCaptions(window_, kControls);
    // Without addresses of its own, the language box shows and opens the maker's.
    set(IDC_INFO_LBLLANGWEBSITE, [this] {
        // The fallback is read from the label that shows the maker's address, whose text has been
        // there since the controls were created.
        return GetLangText("Language|AuthorWWW",
                           platform::WideToUtf8(WindowText(Control(IDC_INFO_LBLWEBSITE))));
    });
    set(IDC_INFO_LBLLANGMAIL, [this] {
        return GetLangText("Language|AuthorEMail",
                           platform::WideToUtf8(WindowText(Control(IDC_INFO_LBLMAIL))));
    });
}

void FrmInfo::AddTooltips() {
    if (tooltips_ == nullptr) return;
    for (const LookedUpText& tip : kTooltips) {
        // Not const, because TOOLINFOW takes a writable pointer. The tooltip control copies the
        // text when the tool is added, so the string may end with the loop pass.
        std::wstring text = platform::Utf8ToWide(GetLangText(tip.key, tip.defaultText));
        TOOLINFOW tool{};
        // The size without the structure's last reserved field. Common controls before version 6
        // refuse a tool that states the full size.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        // TTF_IDISHWND says that uId holds a window handle instead of a number. TTF_SUBCLASS lets
        // the tooltip watch the label's mouse messages itself, so the dialog need not relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(tip.id));
        tool.lpszText = text.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Picks the flag, then resizes and moves its control to match. The control is owner-drawn, so
// nothing is painted here; OnDrawItem does that later from the two members.
void FrmInfo::ShowFlag() {
    const HWND picture = Control(IDC_INFO_PICFLAG);
    if (picture == nullptr) return;
    const std::string name = GetLangText("Language|LanguageFlag", "Intern.gif");
    const std::string path = LanguageFolder() + name;
    // The name comes from the language file, so it is tested for leaving the language folder
    // before the disk is asked about it. If either test fails, the built-in flag is used.
    builtInFlag_ = !StaysInFolder(name) || !FileExists(path);
    // A file that exists but cannot be loaded leaves flag_ null with builtInFlag_ false. The
    // control then keeps its laid-out size and shows plain background.
    flag_ = builtInFlag_ ? nullptr : LoadPictureFile(path);
    const RECT laidOut = ChildRect(picture);
    SIZE size{laidOut.right - laidOut.left, laidOut.bottom - laidOut.top};
    if (builtInFlag_) size = {kBuiltInFlagWidth, kBuiltInFlagHeight};
    if (flag_) size = PictureSize(*flag_);
    // The flag's right edge sits a few pixels before the language name, whatever its width.
    const RECT language = ChildRect(Control(IDC_INFO_LBLLANGUAGE));
    // At 96 dpi the language name starts at pixel 99 of the panel and the gap is 6, so a flag 55
    // pixels wide is placed at 38 and ends at 93.
    SetWindowPos(picture, nullptr, language.left - scale_.X(kFlagGapTwips) - size.cx,
                 laidOut.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Size and place may be the same as before, in which case moving the control would not repaint
    // it.
    InvalidateRect(picture, nullptr, TRUE);
}

// Sets each link label to the width of its text. The two language links depend on it: the table
// makes them 45 twips wide, 3 pixels at 96 dpi. A label that cannot be measured keeps the width it
// has.
void FrmInfo::FitLinkWidths() {
    for (const Link& link : kLinks) {
        const HWND label = Control(link.id);
        const HDC dc = GetDC(label);
        if (dc == nullptr) continue;
        // A fresh DC has the system font selected, which would give a wrong width. The label's own
        // font is selected for measuring, and the previous one goes back before the DC is
        // released.
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
        const std::wstring text = WindowText(label);
        SIZE size{};
        const bool measured =
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size) != FALSE;
        SelectObject(dc, previous);
        ReleaseDC(label, dc);
        if (!measured) continue;
        // Only the text itself can be clicked.
        const RECT rect = ChildRect(label);
        // SWP_NOMOVE makes the two zeros meaningless: the left edge and the height stay, the right
        // edge moves.
        SetWindowPos(label, nullptr, 0, 0, size.cx, rect.bottom - rect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HWND FrmInfo::Control(int id) const { return FindControl(window_, id); }

// The null test comes first, so that a null handle cannot match a link label that was not found.
bool FrmInfo::IsLink(HWND control) const {
    return control != nullptr &&
           std::any_of(std::begin(kLinks), std::end(kLinks),
                       [&](const Link& link) { return Control(link.id) == control; });
}

void FrmInfo::OnCommand(WORD id, WORD code) {
    switch (id) {
    case IDC_INFO_CMDOK:
    // IDOK and IDCANCEL are the ids under which the dialog keys of Windows report Enter and Esc.
    case IDOK:
    case IDCANCEL:
        CloseModal(window_);
        return;
    }
    // STN_CLICKED is 0, the same value as a button's click code, so the code alone does not prove
    // a link; OpenLink checks the id as well.
    if (code == STN_CLICKED) OpenLink(id);
}

LRESULT FrmInfo::OnColorStatic(HDC dc, HWND control) {
    // The default handling sets the DC's colours and returns the background brush. The link colour
    // must follow it, or it would be overwritten.
    const LRESULT brush = DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(control));
    if (IsLink(control)) SetTextColor(dc, kLinkColor);
    return brush;
}

// Labels inside the panel arrive here too, since DefWindowProc offers WM_SETCURSOR to the parent
// window first and keeps the label in wParam. Returning TRUE ends that chain; otherwise the
// label's class cursor would replace the hand.
LRESULT FrmInfo::OnSetCursor(HWND control, LPARAM lParam) {
    if (!IsLink(control))
        return DefWindowProcW(window_, WM_SETCURSOR, reinterpret_cast<WPARAM>(control), lParam);
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}


void FrmInfo::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_INFO_PICFLAG) return;
    // What the flag leaves free shows the dialog's background.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (builtInFlag_)
        DrawBuiltInFlag(item.hDC, item.rcItem.left, item.rcItem.top);
    else if (flag_)
        DrawPicture(*flag_, item.hDC, item.rcItem.left, item.rcItem.top);
}

void FrmInfo::OpenLink(int id) {
    const auto link = std::find_if(std::begin(kLinks), std::end(kLinks),
                                   [id](const Link& l) { return l.id == id; });
    // Clicks on labels and buttons outside kLinks end here.
    if (link == std::end(kLinks)) return;
    // The address opened is the one on display, so the language links follow the maker's address
    // where that was the fallback.
    const std::string text = platform::WideToUtf8(WindowText(Control(id)));
    if (link->kind == LinkKind::Web) {
        OpenWebLink(window_, text, shellOpen, errorBox);
        return;
    }
    const std::optional<std::string> target =
        MailLinkTarget(text, version_.ProductName + " " + VersionText(version_));
    // Two cases fall through to the message below: the text yields no mail target, or the shell
    // does not open it.
    if (target && shellOpen(window_, *target, AppDir)) return;
    ShowFailureBox(window_, kMailFailure, errorBox);
}

void ShowInfoDialog(HWND owner) { ShowModal<FrmInfo>(owner); }

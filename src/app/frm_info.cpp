/*
 * Shows a modal about box with the program's version, the maker's links and a panel on the
 * language file in use. The controls come from one table in twips: CreateControls builds them
 * during WM_CREATE, and Load then fills in texts, tooltips, the flag and the link widths. Controls
 * nested in the panel report to the dialog through PanelProc, so HandleMessage treats their links
 * like the dialog's own. A click runs from OnCommand to OpenLink, which starts the shell or shows
 * an error box. Coloring, cursor, width and click all consult kLinks to know a link.
 */
#include "app/frm_info.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <optional>

#include "app/app_ids.h"
#include "app/builtin_flag.h"
#include "app/design_font.h"
#include "app/link_target.h"
#include "app/modal_loop.h"
#include "app/window_text.h"
#include "app/window_placement.h"
#include "app/window_thunk.h"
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
// 15 twips make a pixel at 96 dots per inch (1440 / 96); the table's places and sizes are
// multiples of 15, so the division loses nothing.
constexpr int kTwipsPerPixel = 15;
// The inside of the dialog: the layout's margins (6 pixels on either side of the frame, 6 below
// the button) only fit when this size is the client area, not the outer size.
constexpr int kClientWidth = 6180 / kTwipsPerPixel;
// 3975 / 15 is 265 pixels; the OK button ends at (3510 + 375) / 15 = 259, which leaves the 6 below
// it.
constexpr int kClientHeight = 3975 / kTwipsPerPixel;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int kFlagGap = 6;
constexpr COLORREF kLinkColor = RGB(0, 68, 221);

enum class Parent { Dialog, Frame, Panel };

// The layout in twips, as designed; places inside the frame and the panel count from their
// own corner.
struct InfoControl {
    int id;
    Parent parent;
    const wchar_t* className;
    // Only what is special to the control; CreateControls adds WS_CHILD and WS_VISIBLE.
    DWORD style;
    int left;
    int top;
    int width;
    int height;
    // UTF-8. SetTexts overwrites the "#" captions, while the maker's two addresses stay as they
    // are given here.
    const char* caption;
};

constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
constexpr DWORD kRightLabel = SS_RIGHT | SS_NOPREFIX;
// SS_NOTIFY makes the label take part in mouse hits and report STN_CLICKED; without it a link
// would be dead. CreateControls also knows a link by exactly this style and underlines it.
constexpr DWORD kLink = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;

// The order matters: the frame comes before the panel and the panel before its contents, because
// CreateControls picks up their handles as it goes. The links of the language panel are only 45
// twips (3 pixels) wide here until FitLinkWidths has their text.
constexpr InfoControl kControls[] = {
    {IDC_INFO_IMGICON, Parent::Dialog, L"STATIC", SS_ICON, 225, 225, 480, 480, ""},
    {IDC_INFO_LBLTITLE, Parent::Dialog, L"STATIC", kLabel, 945, 135, 5145, 240, "#"},
    {IDC_INFO_LBLDESCR, Parent::Dialog, L"STATIC", kLabel, 945, 360, 5145, 240, "#"},
    {IDC_INFO_LBLVERSION, Parent::Dialog, L"STATIC", kLabel, 945, 585, 5145, 240, "#"},
    {IDC_INFO_LBLCOPYRIGHT, Parent::Dialog, L"STATIC", kLabel, 90, 900, 6000, 240, ""},
    {IDC_INFO_LBLRIGHTS, Parent::Dialog, L"STATIC", kLabel, 90, 1125, 6000, 240,
     "Alle Rechte vorbehalten."},
    {IDC_INFO_LBLWWW, Parent::Dialog, L"STATIC", kRightLabel, 90, 1440, 1320, 240, "Webseite:"},
    {IDC_INFO_LBLWEBSITE, Parent::Dialog, L"STATIC", kLink, 1485, 1440, 1545, 240,
     FOTOSKOP_MAKER_WEB},
    {IDC_INFO_LBLEMAIL, Parent::Dialog, L"STATIC", kRightLabel, 90, 1665, 1320, 240, "E-Mail:"},
    {IDC_INFO_LBLMAIL, Parent::Dialog, L"STATIC", kLink, 1485, 1665, 1005, 240,
     FOTOSKOP_MAKER_EMAIL},
    {IDC_INFO_FRALANGUAGE, Parent::Dialog, L"BUTTON", BS_GROUPBOX, 90, 2070, 6000, 1320,
     "Sprachdatei"},
    {IDC_INFO_PICPROGSET, Parent::Frame, kPanelClassName, 0, 45, 225, 5910, 1050, ""},
    {IDC_INFO_PICFLAG, Parent::Panel, L"STATIC", SS_OWNERDRAW, 585, 60, 825, 165, ""},
    {IDC_INFO_LBLLANGUAGE, Parent::Panel, L"STATIC", kLabel, 1485, 45, 4335, 240, ""},
    {IDC_INFO_LBLLANGAUTHOR, Parent::Panel, L"STATIC", kRightLabel, 90, 315, 1320, 240, "Autor:"},
    {IDC_INFO_LBLLANGAUTHORNAME, Parent::Panel, L"STATIC", kLabel, 1485, 315, 4335, 240, ""},
    {IDC_INFO_LBLLANGWWW, Parent::Panel, L"STATIC", kRightLabel, 90, 540, 1320, 240, "Webseite:"},
    {IDC_INFO_LBLLANGWEBSITE, Parent::Panel, L"STATIC", kLink, 1485, 540, 45, 240, ""},
    {IDC_INFO_LBLLANGEMAIL, Parent::Panel, L"STATIC", kRightLabel, 90, 765, 1320, 240, "E-Mail:"},
    {IDC_INFO_LBLLANGMAIL, Parent::Panel, L"STATIC", kLink, 1485, 765, 45, 240, ""},
    {IDC_INFO_CMDOK, Parent::Dialog, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 4725, 3510, 1365,
     375, "Ok"},
};

// Texts that are a plain lookup, in the order they are set.
struct LookedUpText {
    int id;
    const char* key;
    const char* defaultText;
};

constexpr LookedUpText kPlainTexts[] = {
    {IDC_INFO_LBLRIGHTS, "Info|lblRights", "Alle Rechte vorbehalten."},
    {IDC_INFO_LBLWWW, "Public|lblWebsite", "Webseite:"},
    {IDC_INFO_LBLEMAIL, "Public|lblEMail", "E-Mail:"},
    {IDC_INFO_FRALANGUAGE, "Info|fraLanguage", "Sprache"},
    {IDC_INFO_LBLLANGUAGE, "Language|Language", "Deutsch (intern)"},
    {IDC_INFO_LBLLANGAUTHOR, "Info|lblAuthor", "Autor:"},
    {IDC_INFO_LBLLANGAUTHORNAME, "Language|Author", "Kranich"},
    {IDC_INFO_LBLLANGWWW, "Public|lblWebsite", "Webseite:"},
    {IDC_INFO_LBLLANGEMAIL, "Public|lblEMail", "E-Mail:"},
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

// A new link needs an entry here as well as the kLink style in kControls: the style makes it
// clickable, the entry gives it color, cursor, fitted width and target.
constexpr Link kLinks[] = {
    {IDC_INFO_LBLWEBSITE, LinkKind::Web},
    {IDC_INFO_LBLMAIL, LinkKind::Mail},
    {IDC_INFO_LBLLANGWEBSITE, LinkKind::Web},
    {IDC_INFO_LBLLANGMAIL, LinkKind::Mail},
};

struct FailureBox {
    const char* textKey;
    const char* textDefault;
    const char* titleKey;
    const char* titleDefault;
};

constexpr FailureBox kWebFailure{
    "Info|msgNoStdBrowserText", "Ihr Standard-Webbrowser konnte nicht ge\u00F6ffnet werden!",
    "Info|msgNoStdBrowserTitle", "Keinen Standard-Webbrowser gefunden"};
constexpr FailureBox kMailFailure{
    "Info|msgNoStdMailText", "Ihr Standard-Mailprogramm konnte nicht ge\u00F6ffnet werden!",
    "Info|msgNoStdMailTitle", "Keinen Standard-Mailprogramm gefunden"};

// The place of a control in its parent's pixels.
RECT ChildRect(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // Two points, because a RECT is mapped as its top left and bottom right corner; nullptr stands
    // for the screen.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool OpenWithShell(HWND owner, const std::string& target, const std::string& folder) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", platform::Utf8ToWide(target).c_str(), nullptr,
                      platform::Utf8ToWide(folder).c_str(), SW_SHOWMAXIMIZED));
    // ShellExecuteW reports success by a value above 32; 32 and less are errors.
    return result > 32;
}

void ShowErrorBox(HWND owner, const std::string& text, const std::string& title) {
    MessageBoxW(owner, platform::Utf8ToWide(text).c_str(), platform::Utf8ToWide(title).c_str(),
                MB_ICONERROR | MB_OK);
}

// The panel inside the language frame is a plain container; what its controls report belongs
// to the dialog.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_DRAWITEM:
        // The root is the dialog, past the frame, whose button procedure would not handle these
        // messages for it. The result goes back unchanged, since WM_CTLCOLORSTATIC returns the
        // brush. WM_SETCURSOR needs no case: DefWindowProcW passes it up to the parents by itself.
        return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // From the second opening on the class is already there, and registering it again would fail.
    if (GetClassInfoExW(instance, name, &windowClass)) return true;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

FrmInfo::FrmInfo() : shellOpen(OpenWithShell), errorBox(ShowErrorBox) {}

HWND FrmInfo::Create(HWND owner) {
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    if (!RegisterWindowClass(instance, kClassName, WindowThunk<FrmInfo>) ||
        !RegisterWindowClass(instance, kPanelClassName, PanelProc))
        return nullptr;
    // AdjustWindowRectEx moves the top left corner to negative values to make room for border and
    // caption, so the outer size is right minus left and bottom minus top. The position 0, 0 lasts
    // only until Load centers the window.
    RECT outer{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExtendedStyle);
    // Owned and without WS_EX_APPWINDOW: no button in the task bar.
    CreateWindowExW(kExtendedStyle, kClassName, L"", kStyle, 0, 0, outer.right - outer.left,
                    outer.bottom - outer.top, owner, nullptr, instance, this);
    return window_;
}

LRESULT FrmInfo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // -1 makes CreateWindowExW destroy the window and return null.
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        return OnColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETCURSOR:
        // TRUE ends the handling; DefWindowProcW would set the arrow over the hand again.
        if (OnSetCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
        break;
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CLOSE:
        CloseModal(window_);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool FrmInfo::OnCreate() {
    CreateControls();
    if (Control(IDC_INFO_CMDOK) == nullptr) return false;
    Load();
    return true;
}

void FrmInfo::CreateControls() {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    // A control only keeps the handle it gets by WM_SETFONT, so the fonts are held in members and
    // must outlive the controls. 825 hundredths are 8.25 points, 11 pixels at 96 dots per inch.
    designFont_ = CreateDesignFont(L"Tahoma", 825);
    titleFont_ = CreateDesignFont(L"Tahoma", 825, FW_BOLD);
    linkFont_ = CreateDesignFont(L"Tahoma", 825, FW_NORMAL, true);
    HWND frame = nullptr;
    HWND panel = nullptr;
    for (const InfoControl& c : kControls) {
        const HWND parent = c.parent == Parent::Dialog  ? window_
                            : c.parent == Parent::Frame ? frame
                                                        : panel;
        // If the frame or the panel could not be created, what belongs inside is skipped, as a
        // child window cannot exist without a parent.
        if (parent == nullptr) continue;
        // The frame and everything in it get WS_EX_CONTROLPARENT, which lets keyboard navigation
        // look inside a container.
        const DWORD extendedStyle =
            c.parent == Parent::Dialog && c.id != IDC_INFO_FRALANGUAGE ? 0 : WS_EX_CONTROLPARENT;
        const HWND control = CreateWindowExW(
            extendedStyle, c.className, platform::Utf8ToWide(c.caption).c_str(),
            WS_CHILD | WS_VISIBLE | c.style, c.left / kTwipsPerPixel, c.top / kTwipsPerPixel,
            c.width / kTwipsPerPixel, c.height / kTwipsPerPixel, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        if (c.id == IDC_INFO_FRALANGUAGE) frame = control;
        if (c.id == IDC_INFO_PICPROGSET) panel = control;
        HFONT font = designFont_.get();
        if (c.id == IDC_INFO_LBLTITLE) font = titleFont_.get();
        if (c.style == kLink) font = linkFont_.get();
        if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (const auto icon = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(IDI_FOTOSKOP), IMAGE_ICON, 32, 32, LR_SHARED)))
        SendMessageW(Control(IDC_INFO_IMGICON), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    tooltips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
}

// The order counts: version_ is read before SetTexts uses it, and FitLinkWidths comes after
// ApplyLanguageFont and SetTexts, because it measures each link's final text in the font the label
// has by then.
void FrmInfo::Load() {
    version_ = ReadProgramVersion();
    ApplyLanguageFont(window_, languageFonts_);
    CenterOnScreen(window_);
    SetTexts();
    AddTooltips();
    ShowFlag();
    SetWindowTextUtf8(Control(IDC_INFO_CMDOK), GetLangText("Public|cmdOk", "Ok"));
    FitLinkWidths();
}

void FrmInfo::SetTexts() {
    SetWindowTextUtf8(window_, GetLangText("Info|TitleAbout", "Info \u00FCber") + " " + version_.ProductName);
    SetWindowTextUtf8(Control(IDC_INFO_LBLTITLE), version_.ProductName);
    SetWindowTextUtf8(Control(IDC_INFO_LBLDESCR), GetLangText("Info|Description", version_.FileDescription));
    SetWindowTextUtf8(Control(IDC_INFO_LBLVERSION),
            GetLangTextWith("Info|lblVersion", "Version $s1$", {VersionText(version_)}));
    SetWindowTextUtf8(Control(IDC_INFO_LBLCOPYRIGHT), version_.LegalCopyright);
    for (const LookedUpText& text : kPlainTexts)
        SetWindowTextUtf8(Control(text.id), GetLangText(text.key, text.defaultText));
    // Without addresses of its own, the language box shows and opens the maker's.
    SetWindowTextUtf8(Control(IDC_INFO_LBLLANGWEBSITE),
            GetLangText("Language|AuthorWWW",
                        platform::WideToUtf8(WindowText(Control(IDC_INFO_LBLWEBSITE)))));
    // The fallback is read from the maker's label, which has held its address since
    // CreateControls.
    SetWindowTextUtf8(Control(IDC_INFO_LBLLANGMAIL),
            GetLangText("Language|AuthorEMail",
                        platform::WideToUtf8(WindowText(Control(IDC_INFO_LBLMAIL)))));
}

void FrmInfo::AddTooltips() {
    if (tooltips_ == nullptr) return;
    for (const LookedUpText& tip : kTooltips) {
        std::wstring text = platform::Utf8ToWide(GetLangText(tip.key, tip.defaultText));
        TOOLINFOW tool{};
        // The size without the newest field of the structure; older common controls refuse a
        // larger one.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        // uId is a window handle, not a number, and the tooltip subclasses that window to see the
        // mouse over it by itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(tip.id));
        tool.lpszText = text.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void FrmInfo::ShowFlag() {
    const HWND picture = Control(IDC_INFO_PICFLAG);
    if (picture == nullptr) return;
    const std::string name = GetLangText("Language|LanguageFlag", "Intern.gif");
    const std::string path = LanguageFolder() + name;
    // A name that leaves the language folder is not even looked up; the default "Intern.gif" leads
    // to the built-in flag when no such file lies there.
    builtInFlag_ = !StaysInFolder(name) || !FileExists(path);
    // A file that exists but is no picture leaves flag_ null with builtInFlag_ false: the control
    // keeps its laid-out 55 by 11 pixels and OnDrawItem paints only the background.
    flag_ = builtInFlag_ ? nullptr : LoadPictureFile(path);
    const RECT laidOut = ChildRect(picture);
    SIZE size{laidOut.right - laidOut.left, laidOut.bottom - laidOut.top};
    if (builtInFlag_) size = {kBuiltInFlagWidth, kBuiltInFlagHeight};
    if (flag_) size = PictureSize(*flag_);
    // The flag's right edge sits a few pixels before the language name, whatever its width.
    const RECT language = ChildRect(Control(IDC_INFO_LBLLANGUAGE));
    // With the language name at 1485 / 15 = 99, a flag 55 pixels wide starts at 99 - 6 - 55 = 38.
    SetWindowPos(picture, nullptr, language.left - kFlagGap - size.cx, laidOut.top, size.cx,
                 size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(picture, nullptr, TRUE);
}

void FrmInfo::FitLinkWidths() {
    for (const Link& link : kLinks) {
        const HWND label = Control(link.id);
        const HDC dc = GetDC(label);
        if (dc == nullptr) continue;
        // A fresh context holds the system font, so the label's own is selected for measuring and
        // the previous one put back before the release.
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
        SetWindowPos(label, nullptr, 0, 0, size.cx, rect.bottom - rect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// GetDlgItem sees only direct children, so an id not found on the dialog is looked up in the panel
// inside the frame. Null when there is no such control.
HWND FrmInfo::Control(int id) const {
    if (const HWND control = GetDlgItem(window_, id)) return control;
    const HWND frame = GetDlgItem(window_, IDC_INFO_FRALANGUAGE);
    const HWND panel = GetDlgItem(frame, IDC_INFO_PICPROGSET);
    return id == IDC_INFO_PICPROGSET ? panel : GetDlgItem(panel, id);
}

// Compares handles, as color and cursor messages carry no id. The null check keeps a null handle
// from matching a link that could not be created.
bool FrmInfo::IsLink(HWND control) const {
    return control != nullptr &&
           std::any_of(std::begin(kLinks), std::end(kLinks),
                       [&](const Link& link) { return Control(link.id) == control; });
}

void FrmInfo::OnCommand(WORD id, WORD code) {
    switch (id) {
    case IDC_INFO_CMDOK:
    // Enter and Esc arrive as IDOK and IDCANCEL from the system's dialog key handling.
    case IDOK:
    case IDCANCEL:
        CloseModal(window_);
        return;
    }
    // STN_CLICKED is 0, a code that other senders use too; OpenLink ignores an id that is not in
    // kLinks.
    if (code == STN_CLICKED) OpenLink(id);
}

LRESULT FrmInfo::OnColorStatic(HDC dc, HWND control) {
    // First the default colors, then the link color: the other way round DefWindowProcW would
    // overwrite it.
    const LRESULT brush = DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(control));
    if (IsLink(control)) SetTextColor(dc, kLinkColor);
    return brush;
}

bool FrmInfo::OnSetCursor(HWND control) {
    if (!IsLink(control)) return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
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
    if (link == std::end(kLinks)) return;
    const std::string text = platform::WideToUtf8(WindowText(Control(id)));
    const std::optional<std::string> target =
        link->kind == LinkKind::Web
            ? WebLinkTarget(text)
            : MailLinkTarget(text, version_.ProductName + " " + VersionText(version_));
    // No target means the shell is not asked, and both that and a failed start end in the error
    // box of the link's kind.
    if (target && shellOpen(window_, *target, AppDir)) return;
    const FailureBox& box = link->kind == LinkKind::Web ? kWebFailure : kMailFailure;
    errorBox(window_, GetLangText(box.textKey, box.textDefault),
             GetLangText(box.titleKey, box.titleDefault));
}

void ShowInfoDialog(HWND owner) { ShowModal<FrmInfo>(owner); }

/*
 * Runs the main window: it registers and creates it, builds the controls inside it and routes each
 * message to the method that acts on it. A file path arrives by the open command or by a drop, and
 * both ways meet in ShowPictureInfo, which puts the report text into the box. The copy commands
 * read the text back out of that box, so no second copy is kept here. The languages live in the
 * shared LanguageList and AppSettings, and an entry's index there also fixes its menu id. Controls
 * must exist before Load, because ApplyLanguage writes fonts and texts to them.
 */
#include "app/frm_main.h"

#include <commctrl.h>
#include <windowsx.h>

#include <array>
#include <vector>

#include "app/app_ids.h"
#include "app/clipboard_text.h"
#include "app/design_font.h"
#include "app/file_drop.h"
#include "app/frm_info.h"
#include "app/frm_opt.h"
#include "app/open_dialog.h"
#include "common/file_helpers.h"
#include "app/settings_file.h"
#include "app/window_text.h"
#include "app/window_placement.h"
#include "app/window_thunk.h"
#include "language/lang_table.h"
#include "language/language_catalogue.h"
#include "platform/win32/wide_text.h"
#include "report/report_run.h"
#include "styles/control_library.h"

namespace {

constexpr wchar_t kClassName[] = L"FotoskopMain";
constexpr wchar_t kTitle[] = L"Fotoskop";

// The layout in pixels.
constexpr int kOuterWidth = 574;
constexpr int kOuterHeight = 388;
constexpr int kMargin = 6;
constexpr int kExitWidth = 106;
constexpr int kExitHeight = 25;
// Starts left of the client area, so that the left end of the line under the menu is cut off by
// the window edge.
constexpr int kLineLeft = -3;

// A menu item by its place: the menu-bar position, then the position inside that menu (-1 for
// the menu itself), then inside a submenu.
struct MenuPlace {
    // Positions count from 0 and include separators, so moving an entry in the menu resource means
    // changing its place here too.
    int bar;
    int item;
    int subItem;
};

// Ties a menu position to its language key. The shortcut letter only adds text to the caption; the
// keystroke itself comes from the accelerator table, so the two must be kept in step.
struct MenuCaption {
    MenuPlace place;
    const char* key;
    const char* defaultText;
    char shortcut;  // the letter of its Ctrl shortcut, or 0
};

// Texts are UTF-8. The literal is split after \x96 because a hex escape takes in every hex digit
// that follows, and the "ff" of the word would become part of it.
constexpr std::array kMenuCaptions = {
    MenuCaption{{0, -1, -1}, "Main|mnuFile", "&Datei", 0},
    MenuCaption{{0, 0, -1}, "Main|mnuFileOpen", "&\xC3\x96""ffnen...", 'O'},
    MenuCaption{{0, 2, -1}, "Main|mnuFileExit", "B&eenden", 0},
    MenuCaption{{1, -1, -1}, "Main|mnuEdit", "B&earbeiten", 0},
    MenuCaption{{1, 0, -1}, "Main|mnuEditCopy", "&Kopieren", 'C'},
    MenuCaption{{1, 1, -1}, "Main|mnuEditCopyAll", "Alles k&opieren", 'K'},
    MenuCaption{{1, 3, -1}, "Main|mnuEditSelectAll", "&Alles markieren", 'A'},
    MenuCaption{{2, -1, -1}, "Main|mnuExtras", "E&xtras", 0},
    MenuCaption{{2, 0, -1}, "Main|mnuExtrasSettings", "&Einstellungen...", 0},
    MenuCaption{{3, -1, -1}, "Main|mnuHelp", "&Hilfe", 0},
    MenuCaption{{3, 0, -1}, "Main|mnuHelpInfo", "&Info...", 0},
};
// Kept out of kMenuCaptions because ApplyLanguage adds a fixed English part to this caption.
constexpr MenuPlace kLanguageMenuPlace{2, 2, -1};

// The menu that holds the item at `place`, and the item's position in it.
bool FindMenuItem(HMENU bar, MenuPlace place, HMENU& menu, int& position) {
    // Goes down one level for each index that is not negative. For {1, 3, -1} it starts at
    // position 1 of the bar, steps into that menu with position 3, and stops at -1. For {1, -1,
    // -1} it stays on the bar. On false, `menu` is null and must not be used.
    menu = bar;
    position = place.bar;
    for (const int inner : {place.item, place.subItem}) {
        if (inner < 0) break;
        menu = GetSubMenu(menu, position);
        position = inner;
        if (menu == nullptr) return false;
    }
    return true;
}

// MIIM_STRING limits the change to the text, so the item keeps its id, submenu and check mark. The
// const_cast is needed because the same structure also serves for reading; setting does not write
// to the string. A place that is not found is skipped.
void SetMenuCaption(HMENU bar, MenuPlace place, const std::wstring& caption) {
    HMENU menu = nullptr;
    int position = 0;
    if (!FindMenuItem(bar, place, menu, position)) return;
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
}

// "Ctrl+O" with the keyboard's own name of the Ctrl key ("Strg" on German keyboards).
std::wstring ShortcutText(char letter) {
    std::array<wchar_t, 64> name{};
    // GetKeyNameTextW expects the scan code in bits 16 to 23, as in the lParam of a key message.
    const LONG scanCode = static_cast<LONG>(MapVirtualKeyW(VK_CONTROL, 0)) << 16;
    std::wstring control = L"Ctrl";
    if (GetKeyNameTextW(scanCode, name.data(), static_cast<int>(name.size())) > 0) {
        control = name.data();
        // Keyboard layouts may name the key in capitals; the first letter stays and the rest is
        // lowered, so "STRG" becomes "Strg".
        for (std::size_t i = 1; i < control.size(); ++i) control[i] = towlower(control[i]);
    }
    return control + L"+" + static_cast<wchar_t>(letter);
}

// FindMenuItem ends at the item that opens the submenu, so one more GetSubMenu is needed to reach
// the submenu itself.
HMENU LanguageMenu(HMENU bar) {
    HMENU menu = nullptr;
    int position = 0;
    return FindMenuItem(bar, kLanguageMenuPlace, menu, position) ? GetSubMenu(menu, position)
                                                                  : nullptr;
}

// OnCommand subtracts the same base to get the index back, so the ids from IDM_LANGUAGE_FIRST
// upward must stay free for as many entries as the list can have.
UINT_PTR LanguageItemId(std::size_t index) { return IDM_LANGUAGE_FIRST + index; }

void CheckLanguageItem(HMENU menu, std::size_t index, bool checked) {
    CheckMenuItem(menu, static_cast<UINT>(LanguageItemId(index)),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Children start with no size; OnSize gives them their place. For a child window the menu argument
// carries the control id, which later comes back in WM_COMMAND.
HWND CreateChild(HWND parent, const wchar_t* className, DWORD style, DWORD extendedStyle, int id,
                 const wchar_t* text = L"") {
    return CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           nullptr);
}

}  // namespace

FrmMain::FrmMain() : openDialog(ShowOpenDialog) {}

HWND FrmMain::Create(HINSTANCE instance) {
    instance_ = instance;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowThunk<FrmMain>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_FOTOSKOP));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    // Registering the same class twice fails, so a class that already exists in this process is
    // reused and a second window can be created.
    if (!GetClassInfoExW(instance, kClassName, &windowClass) && !RegisterClassExW(&windowClass))
        return nullptr;
    accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_MAIN_ACCELERATORS));
    const HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    // `this` travels as the creation parameter to the window procedure. WM_CREATE runs inside this
    // call, so the controls and texts are ready when it returns, and a failed OnCreate makes it
    // return null.
    return CreateWindowExW(WS_EX_APPWINDOW, kClassName, kTitle, WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, kOuterWidth, kOuterHeight, nullptr, menu,
                           instance, this);
}

// Call it for each message before TranslateMessage and DispatchMessage, and skip both when it
// returns true. IsDialogMessageW provides the Tab movement between the box and the button.
bool FrmMain::PreTranslate(MSG& message) {
    if (window_ == nullptr) return false;
    // Shortcuts first, so that they also work while the report box has the focus.
    if (accelerators_ && TranslateAcceleratorW(window_, accelerators_, &message)) return true;
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT FrmMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // -1 makes Windows destroy the window and the creation fail.
        return OnCreate() ? 0 : -1;
    case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        // The low word holds the id whether a menu item, a shortcut or a control sent the command,
        // so all three share one path.
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        return OnColorStatic(reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Drops arrive at the report box; the window handles them.
LRESULT CALLBACK FrmMain::ReportBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<FrmMain*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    if (message == WM_DROPFILES) {
        self->OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    }
    return CallWindowProcW(self->reportBoxDefault_, box, message, wParam, lParam);
}

bool FrmMain::OnCreate() {
    // The shell library stays loaded for the window's lifetime, from the system folder only.
    shell32Handle_.reset(LoadLibraryW(platform::Utf8ToWide(SystemDir() + "shell32.dll").c_str()));
    InitCommonControls();
    CreateControls();
    // The line under the menu is mere decoration, so its absence does not stop the window.
    if (txtOut_ == nullptr || cmdExit_ == nullptr) return false;
    Load();
    return true;
}

void FrmMain::CreateControls() {
    txtOut_ = CreateChild(window_, L"EDIT",
                          WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                              ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                          WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES, IDC_MAIN_TXTOUT);
    cmdExit_ = CreateChild(window_, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, IDC_MAIN_CMDEXIT,
                           L"Beenden");
    lineMenu_ = CreateChild(window_, L"STATIC", 0, 0, IDC_MAIN_LINEMENU);
    if (txtOut_ == nullptr) return;
    // No 32 KB limit: the report of a large file must fit whole.
    SendMessageW(txtOut_, EM_SETLIMITTEXT, 0, 0);
    // The pointer is stored before the procedure is swapped, because ReportBoxProc reads it on
    // each message it gets.
    SetWindowLongPtrW(txtOut_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    reportBoxDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(txtOut_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReportBoxProc)));
    // WM_SETFONT hands over a handle without copying the font, so the members must keep both fonts
    // alive while controls use them. The report box is set last, since the pass over all children
    // would otherwise replace its fixed-width font.
    designFont_ = CreateDesignFont(L"Tahoma", 825);
    reportFont_ = CreateDesignFont(L"Courier New", 900);
    SetFontOfChildren(window_, designFont_.get());
    SendMessageW(txtOut_, WM_SETFONT, reinterpret_cast<WPARAM>(reportFont_.get()), FALSE);
}

void FrmMain::Load() {
    FillLanguageMenu();
    ApplyLanguage();
    CenterOnScreen(window_);
}

// Meant to run once per window, as a second run would append the languages again. Entry 0 is not
// appended but is still checked by its id, so its item has to come with the menu resource.
void FrmMain::FillLanguageMenu() {
    FillLanguageList();
    const HMENU menu = LanguageMenu(GetMenu(window_));
    if (menu == nullptr) return;
    for (std::size_t i = 1; i < LanguageList.size(); ++i) {
        AppendMenuW(menu, MF_STRING, LanguageItemId(i),
                    platform::Utf8ToWide(LanguageList[i].DisplayName).c_str());
    }
    const std::vector<bool> checked = CheckedLanguageItems(LanguageList, AppSettings.Language);
    for (std::size_t i = 0; i < checked.size(); ++i) CheckLanguageItem(menu, i, checked[i]);
}

// `index` must lie within LanguageList; OnCommand checks this. All marks are cleared first so that
// one remains. An entry without a file name is stored as "Intern". The language file is loaded
// before ApplyLanguage, which reads the new texts through GetLangText.
void FrmMain::ChooseLanguage(std::size_t index) {
    const HMENU menu = LanguageMenu(GetMenu(window_));
    for (std::size_t i = 0; i < LanguageList.size(); ++i) CheckLanguageItem(menu, i, false);
    const std::string& fileName = LanguageList[index].FileName;
    AppSettings.Language = fileName.empty() ? "Intern" : fileName;
    CheckLanguageItem(menu, index, true);
    WriteIni(IniPath, "Settings", "Language", AppSettings.Language);
    LoadLanguageFile(AppSettings.Language);
    ApplyLanguage();
}

void FrmMain::ApplyLanguage() {
    // The fonts of the last pass go only once every control has its new one.
    FontSet fonts;
    ApplyLanguageFont(window_, fonts);
    // Comes after the window-wide font, so that the report box keeps a fixed-width face in every
    // language.
    SetControlFace(txtOut_, L"Courier New", 9, fonts);
    languageFonts_ = std::move(fonts);

    const HMENU bar = GetMenu(window_);
    for (const MenuCaption& caption : kMenuCaptions) {
        std::wstring text = platform::Utf8ToWide(GetLangText(caption.key, caption.defaultText));
        if (caption.shortcut != 0) text += L"\t" + ShortcutText(caption.shortcut);
        SetMenuCaption(bar, caption.place, text);
    }
    // The English word stays in every language, so that a user can always find the menu.
    std::string language = GetLangText("Main|mnuExtrasLanguage", "Sprache");
    // With "Sprache" the caption becomes "Sprache / &Language"; with an empty text it is just
    // "&Language", without a stray slash.
    if (!language.empty()) language += " / ";
    SetMenuCaption(bar, kLanguageMenuPlace, platform::Utf8ToWide(language + "&Language"));
    // Changed captions on the menu bar do not show until the bar is redrawn.
    DrawMenuBar(window_);
    SetWindowTextUtf8(cmdExit_, GetLangText("Main|cmdExit", "Beenden"));
}

// Works from the bottom right: a client area of 558 by 330 puts the button at 446, 299 and makes
// the box 546 by 287. The box then ends at 293, one margin above the button.
void FrmMain::OnSize(int width, int height) {
    MoveWindow(lineMenu_, kLineLeft, 0, width + 2 * kMargin - kLineLeft, 1, TRUE);
    const int exitLeft = width - kMargin - kExitWidth;
    const int exitTop = height - kMargin - kExitHeight;
    MoveWindow(cmdExit_, exitLeft, exitTop, kExitWidth, kExitHeight, TRUE);
    const int boxWidth = width - 2 * kMargin;
    const int boxHeight = exitTop - 2 * kMargin;
    // In a very small window the result turns negative, for example -3 at a height of 40; the box
    // then keeps its last size.
    if (boxWidth >= 0 && boxHeight >= 0)
        MoveWindow(txtOut_, kMargin, kMargin, boxWidth, boxHeight, TRUE);
}

void FrmMain::OnCommand(WORD id) {
    switch (id) {
    case IDM_FILE_OPEN:
        Open();
        break;
    case IDM_FILE_EXIT:
    case IDC_MAIN_CMDEXIT:
        DestroyWindow(window_);
        break;
    case IDM_EDIT_COPY:
        CopySelection();
        break;
    case IDM_EDIT_COPY_ALL:
        CopyAll();
        break;
    case IDM_EDIT_SELECT_ALL:
        SelectAll();
        break;
    case IDM_EXTRAS_SETTINGS:
        ShowSettingsDialog(window_);
        break;
    case IDM_HELP_INFO:
        ShowInfoDialog(window_);
        break;
    default:
        // The language ids depend on the length of the list and cannot be case labels. The upper
        // bound also turns away other ids, such as notifications from the report box.
        if (id >= IDM_LANGUAGE_FIRST && static_cast<std::size_t>(id - IDM_LANGUAGE_FIRST) < LanguageList.size())
            ChooseLanguage(id - IDM_LANGUAGE_FIRST);
        break;
    }
}

void FrmMain::OnDropFiles(HDROP drop) {
    // The names are read before DragFinish, which frees the drop; `file` owns its text and stays
    // valid afterwards. Without a file to open, the report box keeps its content.
    const std::optional<std::string> file = FileToOpen(DroppedFiles(drop));
    DragFinish(drop);
    if (file) ShowPictureInfo(*file);
}

LRESULT FrmMain::OnColorStatic(HWND control) {
    // The control has no text and is one pixel high, so this background brush is all that shows of
    // it. System colour brushes belong to Windows and must not be deleted.
    if (control == lineMenu_) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNSHADOW));
    return DefWindowProcW(window_, WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(control));
}

void FrmMain::OnDestroy() {
    shell32Handle_.reset();
    // Ends the message loop, so closing this window ends the program's loop as well.
    PostQuitMessage(0);
}

void FrmMain::ShowPictureInfo(const std::string& path) {
    const HCURSOR normal = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const ReportResult report = RunReport(path);
    SetWindowTextUtf8(txtOut_, report.text);
    SetCursor(normal);
}

void FrmMain::Open() {
    using namespace std::string_literals;
    // The filter is a row of label and pattern pairs, each part ended by a null and the whole by
    // an extra one. The s suffix keeps these nulls; as plain literals the parts would end at the
    // first null and the patterns would be lost.
    const std::string filter = GetLangText("Public|FilterJPEG", "JPEG-Dateien (*.jpe;*.jpg;*jpeg)") +
                               "\0*.jpe;*.jpg;*jpeg\0"s +
                               GetLangText("Public|FilterAll", "Alle Dateien (*.*)") + "\0*.*\0\0"s;
    const std::string title = GetLangText("Main|dlgOpenTitle", "JPEG-Datei \xC3\xB6""ffnen");
    const std::string path = openDialog(window_, nullptr, filter, 1, "", title, 0);
    if (FileExists(path)) ShowPictureInfo(path);
}

void FrmMain::CopySelection() {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come through the pointers because the return value has only 16 bits for each,
    // too few for a long report.
    SendMessageW(txtOut_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowText(txtOut_);
    // `end` is exclusive, so 3 and 8 give five characters. The cut is made on the wide text, in
    // which the edit control counts; offsets into UTF-8 would differ after the first umlaut.
    const std::wstring selected = start < end && start < text.size() ? text.substr(start, end - start)
                                                                     : std::wstring();
    PutClipboardText(window_, platform::WideToUtf8(selected));
}

void FrmMain::CopyAll() {
    PutClipboardText(window_, platform::WideToUtf8(WindowText(txtOut_)));
}

void FrmMain::SelectAll() {
    // ES_NOHIDESEL keeps this selection visible even while another control has the focus.
    SendMessageW(txtOut_, EM_SETSEL, 0, GetWindowTextLengthW(txtOut_));
}

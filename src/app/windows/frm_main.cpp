/*
 * Runs the main window: the report box, the exit button, the menu and the picture pane. OnCreate
 * builds the controls and subclasses the report box, then Load fills in languages, captions,
 * recent files and the start position before Show makes the window visible. ShowPictureInfo is the
 * centre of the work: it runs the report, shows the text, and then derives the preview and the map
 * address from the record that run left in PicInfo, so the report has to come first. Choosing a
 * language reloads the table, renews fonts and captions and shows the report again. Closing the
 * window stores its place and ends the message loop.
 */
#include "app/windows/frm_main.h"

#include <commctrl.h>

#include <vector>

#include "app/app_ids.h"
#include "app/browse/file_drop.h"
#include "app/browse/open_dialog.h"
#include "app/preview/preview_source.h"
#include "app/settings/settings_file.h"
#include "app/windows/clipboard_text.h"
#include "app/windows/control_table.h"
#include "app/windows/frm_info.h"
#include "app/windows/frm_opt.h"
#include "app/windows/language_font.h"
#include "app/windows/looked_up_text.h"
#include "app/windows/map_link.h"
#include "app/windows/menu_items.h"
#include "app/windows/window_placement.h"
#include "app/windows/window_step.h"
#include "app/windows/window_text.h"
#include "common/file_helpers.h"
#include "common/supported_files.h"
#include "language/lang_table.h"
#include "language/language_catalogue.h"
#include "platform/win32/wide_text.h"
#include "report/report_run.h"
#include "styles/control_library.h"

namespace {

constexpr wchar_t kClassName[] = L"FotoskopMain";

// Children are left out of the window's own painting, so that a control the layout moves
// into a newly uncovered area is not painted over. Files dropped anywhere on it open.
constexpr TopWindowLayout kWindow{kClassName,
                                  L"Fotoskop",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
                                  8610,
                                  5820,
                                  false};

// The margin around the report box and the exit button.
constexpr int kMarginTwips = 90;

// Places are in twips for the design size: the exit button ends at 6930 + 1590 = 8520, one margin
// of 90 before the width of 8610. OnSize later computes the layout from the client area and takes
// from this table just the button's size and the left end of the line.
constexpr ControlRow kControls[] = {
    {IDC_MAIN_TXTOUT, kWindowItself, L"EDIT",
     WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
         ES_WANTRETURN | ES_NOHIDESEL,
     WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES, {90, 90, 8430, 5145}, DesignFont::Report, nullptr, ""},
    {IDC_MAIN_CMDEXIT, kWindowItself, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0,
     {6930, 5355, 1590, 375}, DesignFont::Normal, "Main|cmdExit", "Beenden"},
    // A line of one pixel under the menu bar, from x = -45 to x = 15525.
    {IDC_MAIN_LINEMENU, kWindowItself, L"STATIC", 0, 0, {-45, 0, 15570, 15}, DesignFont::None,
     nullptr, ""},
    // The picture pane, laid out beside the report box while the preview is on.
    {IDC_MAIN_PICPREVIEW, kWindowItself, kPreviewPaneClass, 0,
     WS_EX_STATICEDGE | WS_EX_ACCEPTFILES, {5740, 90, 2780, 5145}, DesignFont::None, nullptr, ""},
};

// The literals are UTF-8 bytes. They are split after some umlauts because a hex escape takes in
// the hex digits that follow: without the split, the first f of "ffnen" would become part of the
// escape. The language submenu has no row, since ApplyLanguage composes its caption.
constexpr LookedUpText kMenuCaptions[] = {
    {IDM_FILE, "Main|mnuFile", "&Datei"},
    {IDM_FILE_OPEN, "Main|mnuFileOpen", "&\xC3\x96" "ffnen..."},
    {IDM_FILE_PREV, "Main|mnuFilePrev", "&Vorheriges Bild"},
    {IDM_FILE_NEXT, "Main|mnuFileNext", "&N\xC3\xA4" "chstes Bild"},
    {IDM_FILE_RELOAD, "Main|mnuFileReload", "Neu &laden"},
    {IDM_FILE_SAVE, "Main|mnuFileSave", "Bericht &speichern unter..."},
    {IDM_FILE_SAVE_NO_GPS, "Main|mnuFileSaveNoGps", "Kopie ohne S&tandort speichern..."},
    {IDM_FILE_SAVE_NO_META, "Main|mnuFileSaveNoMeta", "Kopie ohne &Metadaten speichern..."},
    {IDM_FILE_EXIT, "Main|mnuFileExit", "B&eenden"},
    {IDM_EDIT, "Main|mnuEdit", "B&earbeiten"},
    {IDM_EDIT_COPY, "Main|mnuEditCopy", "&Kopieren"},
    {IDM_EDIT_COPY_ALL, "Main|mnuEditCopyAll", "Alles k&opieren"},
    {IDM_EDIT_SELECT_ALL, "Main|mnuEditSelectAll", "&Alles markieren"},
    {IDM_EXTRAS, "Main|mnuExtras", "E&xtras"},
    {IDM_EXTRAS_SETTINGS, "Main|mnuExtrasSettings", "&Einstellungen..."},
    {IDM_EXTRAS_MAP, "Main|mnuExtrasMap", "Position auf &Karte zeigen"},
    {IDM_HELP, "Main|mnuHelp", "&Hilfe"},
    {IDM_HELP_INFO, "Main|mnuHelpInfo", "&Info..."},
};

// A language's menu id is the first id plus its index in LanguageList; OnCommand subtracts the
// same base to get the index back. The list's order must therefore not change once the menu is
// filled.
UINT LanguageItemId(std::size_t index) { return static_cast<UINT>(IDM_LANGUAGE_FIRST + index); }

void CheckLanguageItem(HMENU menu, std::size_t index, bool checked) {
    CheckMenuItem(menu, LanguageItemId(index), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// One press of Esc can arrive twice, as a key and as the character 0x1B made from it, so both
// forms count.
bool IsEscape(UINT message, WPARAM wParam) {
    return (message == WM_KEYDOWN && wParam == VK_ESCAPE) || (message == WM_CHAR && wParam == 0x1B);
}

}  // namespace

FrmMain::FrmMain()
    : openDialog(ShowOpenDialog),
      saveDialog(ShowSaveDialog),
      shellOpen(OpenWithShell),
      errorBox(ShowErrorBox),
      copySavedBox(ShowCopySavedBox) {}

HWND FrmMain::Create(HINSTANCE instance) {
    // Loaded before the window is created, because creation runs ApplyLanguage, which writes the
    // shortcuts from this table into the menu captions.
    accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_MAIN_ACCELERATORS));
    const HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    return CreateTop(kWindow, instance, nullptr, menu,
                     LoadIconW(instance, MAKEINTRESOURCEW(IDI_FOTOSKOP)));
}

void FrmMain::Show() {
    // PlaceAtStart has already set the normal position and leaves the maximized state for this
    // call.
    ShowWindow(window_, startMaximized_ ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(window_);
    // Called when the window is on the screen, so the session starts from the place it really has.
    place_.StartSession(window_);
}

// True means that the message has been used up and must not be dispatched again.
bool FrmMain::PreTranslate(MSG& message) {
    if (window_ == nullptr) return false;
    // Shortcuts first, so that they also work while the report box has the focus.
    if (accelerators_ && TranslateAcceleratorW(window_, accelerators_, &message)) return true;
    return IsDialogMessageW(window_, &message) != FALSE;
}

std::optional<LRESULT> FrmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // For WM_SIZE, lParam carries the client width in its low word and the height in its high
        // word.
        OnSize(LOWORD(lParam), HIWORD(lParam));
        place_.Track(window_);
        return 0;
    case WM_MOVE:
        place_.Track(window_);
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
    return std::nullopt;
}

// Stands in front of the edit control's own procedure. The object is found through the box's user
// data, which OnCreate sets before it installs this procedure.
LRESULT CALLBACK FrmMain::ReportBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<FrmMain*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    // Windows calls this function, and a C++ exception must not travel through the system's
    // frames. A message whose handling throws counts as handled.
    try {
        return self->HandleReportBoxMessage(box, message, wParam, lParam);
    } catch (const std::exception&) {
        return 0;
    }
}

LRESULT FrmMain::HandleReportBoxMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DROPFILES:
        // Drops arrive at the report box; the window handles them.
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
        // The dialog keys make the box a dialog's box, in which Esc would close the window.
        if (IsEscape(message, wParam)) return 0;
        // What the user types or pastes takes the hint's place.
        if (message == WM_CHAR && HintShown()) ClearHint();
        break;
    case WM_PASTE:
        // The hint goes before the box's own procedure inserts the text, so the two do not mix.
        if (HintShown()) ClearHint();
        break;
    }
    // The earlier procedure has to be called through CallWindowProcW, since the value
    // SetWindowLongPtrW returned may be an internal handle and not a plain address.
    return CallWindowProcW(reportBoxDefault_, box, message, wParam, lParam);
}

bool FrmMain::OnCreate() {
    scale_ = CurrentScreenScale();
    // The shell library stays loaded for the window's lifetime, from the system folder only.
    shell32Handle_.reset(LoadLibraryW(platform::Utf8ToWide(SystemDir() + "shell32.dll").c_str()));
    InitCommonControls();
    // The control table holds a window of this class, so registration comes before CreateControls.
    RegisterPreviewPaneClass(InstanceOf(window_));
    CreateControls(window_, kControls, scale_, designFonts_);
    preview_.Attach(GetDlgItem(window_, IDC_MAIN_PICPREVIEW), AppSettings.ShowPreview);
    txtOut_ = GetDlgItem(window_, IDC_MAIN_TXTOUT);
    cmdExit_ = GetDlgItem(window_, IDC_MAIN_CMDEXIT);
    lineMenu_ = GetDlgItem(window_, IDC_MAIN_LINEMENU);
    // Without the report box or the exit button the window is of no use and creation fails. The
    // check also comes before the box is subclassed, so the calls below have a real window.
    if (txtOut_ == nullptr || cmdExit_ == nullptr) return false;
    // No 32 KB limit: the report of a large file must fit whole.
    SendMessageW(txtOut_, EM_SETLIMITTEXT, 0, 0);
    // The pointer must be in place before the procedure is swapped, because ReportBoxProc uses it
    // without a test.
    SetWindowLongPtrW(txtOut_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    reportBoxDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(txtOut_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReportBoxProc)));
    focus_.Remember(txtOut_);
    Load();
    return true;
}

// The hint follows ApplyLanguage, so the language is applied by the time it is shown. Placing
// comes last; the window is still hidden then, so the user does not see it move.
void FrmMain::Load() {
    RunStep([this] { FillLanguageMenu(); });
    RunStep([this] { ApplyLanguage(); });
    RunStep([this] { ShowStoredRecentFiles(); });
    RunStep([this] { ShowHint(); });
    RunStep([this] { PlaceAtStart(); });
}

void FrmMain::PlaceAtStart() {
    const std::optional<WindowPlace> stored = StoredWindowPlace(IniPath);
    if (stored) {
        // The normal rectangle is applied even if the window was maximized, so that restoring it
        // later returns to this place.
        const RECT& r = stored->normal;
        SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        startMaximized_ = stored->maximized;
    } else {
        CenterOnScreen(window_);
    }
    // A second copy of the program does not hide the first.
    CascadeFromOthers(window_);
}

void FrmMain::FillLanguageMenu() {
    FillLanguageList();
    const HMENU menu = SubmenuOf(GetMenu(window_), IDM_EXTRAS_LANGUAGE);
    if (menu == nullptr) return;
    // Entry 0 is not appended, yet it is ticked and chosen by the same numbering. The menu
    // resource therefore has to hold its item under IDM_LANGUAGE_FIRST.
    for (std::size_t i = 1; i < LanguageList.size(); ++i) {
        RunStep([&] {
            AppendMenuW(menu, MF_STRING, LanguageItemId(i),
                        platform::Utf8ToWide(LanguageList[i].DisplayName).c_str());
        });
    }
    const std::vector<bool> checked = CheckedLanguageItems(LanguageList, AppSettings.Language);
    for (std::size_t i = 0; i < checked.size(); ++i) CheckLanguageItem(menu, i, checked[i]);
}

// Expects an index inside LanguageList; OnCommand checks that before the call.
void FrmMain::ChooseLanguage(std::size_t index) {
    const HMENU menu = SubmenuOf(GetMenu(window_), IDM_EXTRAS_LANGUAGE);
    // Clears the ticks of the whole list first, so that exactly one entry is ticked afterwards.
    for (std::size_t i = 0; i < LanguageList.size(); ++i) CheckLanguageItem(menu, i, false);
    const std::string& fileName = LanguageList[index].FileName;
    // An entry with an empty file name stands for the built-in language and is stored under the
    // name "Intern".
    AppSettings.Language = fileName.empty() ? "Intern" : fileName;
    CheckLanguageItem(menu, index, true);
    RunStep([] { WriteIni(IniPath, "Settings", "Language", AppSettings.Language); });
    // The table must be loaded before ApplyLanguage, which looks the captions up in it.
    LoadLanguageFile(AppSettings.Language);
    ApplyLanguage();
    // The report shown follows the language too, from what its run left.
    RunStep([this] { ShowReportAgain(); });
}

void FrmMain::ApplyLanguage() {
    RunStep([this] {
        // The fonts of the last pass go only once every control has its new one.
        FontSet fonts;
        ApplyLanguageFont(window_, fonts);
        // Done after the general pass, so that the report box ends with a fixed-width face
        // whatever font the language asks for.
        SetControlFace(txtOut_, L"Courier New", 9, fonts);
        languageFonts_ = std::move(fonts);
    });
    const HMENU bar = GetMenu(window_);
    for (const LookedUpText& caption : kMenuCaptions) {
        RunStep([&] {
            std::wstring text = platform::Utf8ToWide(GetLangText(caption.key, caption.defaultText));
            const std::wstring shortcut = ShortcutText(accelerators_, caption.id);
            // A menu shows what follows the tab as a separate column, the usual place for
            // shortcuts.
            if (!shortcut.empty()) text += L"\t" + shortcut;
            SetMenuItemText(bar, caption.id, text);
        });
    }
    RunStep([&] {
        // The English word stays in every language, so that a user can always find the menu.
        std::string language = GetLangText("Main|mnuExtrasLanguage", "Sprache");
        // "Sprache" becomes "Sprache / &Language"; an empty translation leaves "&Language" without
        // a stray slash.
        if (!language.empty()) language += " / ";
        SetMenuItemText(bar, IDM_EXTRAS_LANGUAGE, platform::Utf8ToWide(language + "&Language"));
    });
    // Windows does not redraw the menu bar by itself when its items change.
    DrawMenuBar(window_);
    ApplyCaptions(window_, kControls);
}

// Lays the controls out from the bottom right corner. At 96 dpi the margins are 6 pixels and the
// button is 106 by 25, so a client area of 600 by 400 puts the button at (488, 369). The box area
// is then 588 by 357 and ends at y = 363, again 6 pixels above the button.
void FrmMain::OnSize(int width, int height) {
    const int marginX = scale_.X(kMarginTwips);
    const int marginY = scale_.Y(kMarginTwips);
    const RECT line = scale_.Place(FindControlRow(kControls, IDC_MAIN_LINEMENU)->place);
    // The line starts left of the window and ends two margins beyond its right edge, so neither
    // end is visible.
    MoveWindow(lineMenu_, line.left, 0, width + 2 * marginX - line.left, 1, TRUE);
    const RECT exit = scale_.Place(FindControlRow(kControls, IDC_MAIN_CMDEXIT)->place);
    const int exitWidth = exit.right - exit.left;
    const int exitHeight = exit.bottom - exit.top;
    const int exitLeft = width - marginX - exitWidth;
    const int exitTop = height - marginY - exitHeight;
    MoveWindow(cmdExit_, exitLeft, exitTop, exitWidth, exitHeight, TRUE);
    const int boxWidth = width - 2 * marginX;
    const int boxHeight = exitTop - 2 * marginY;
    // In a minimized or very small window these become negative: a size of 0 by 0 gives a width of
    // -12 at 96 dpi. The box and the pane then keep their last place.
    if (boxWidth >= 0 && boxHeight >= 0) {
        // The picture pane, when shown, takes its part on the right.
        const RECT box = preview_.Place({marginX, marginY, marginX + boxWidth, marginY + boxHeight},
                                        marginX);
        MoveWindow(txtOut_, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
    }
}

void FrmMain::OnCommand(WORD id, WORD) {
    switch (id) {
    case IDM_FILE_OPEN:
        Open();
        break;
    case IDM_FILE_PREV:
        OpenNeighbour(PhotoStep::Previous);
        break;
    case IDM_FILE_NEXT:
        OpenNeighbour(PhotoStep::Next);
        break;
    case IDM_FILE_RELOAD:
        Reload();
        break;
    case IDM_FILE_SAVE:
        SaveReport();
        break;
    case IDM_FILE_SAVE_NO_GPS:
        SaveCopy(StripMode::Location);
        break;
    case IDM_FILE_SAVE_NO_META:
        SaveCopy(StripMode::AllMetadata);
        break;
    case IDM_FILE_EXIT:
    case IDC_MAIN_CMDEXIT:
        // Destroying the window sends WM_DESTROY, so OnDestroy still stores the place and ends the
        // program.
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
        ShowSettings();
        break;
    case IDM_EXTRAS_MAP:
        ShowMap();
        break;
    case IDM_HELP_INFO:
        ShowInfo();
        break;
    default:
        // Recent files and languages have ids that are counted from a base. The lower bound is
        // tested before the subtraction, so the cast to an unsigned type cannot wrap. An id past
        // the end of its list does nothing unless it fits the other range. The recent files are
        // tested first, so the two ranges must not overlap.
        if (id >= IDM_RECENT_FIRST && static_cast<std::size_t>(id - IDM_RECENT_FIRST) < recentFiles_.size())
            OpenRecent(id - IDM_RECENT_FIRST);
        else if (id >= IDM_LANGUAGE_FIRST && static_cast<std::size_t>(id - IDM_LANGUAGE_FIRST) < LanguageList.size())
            ChooseLanguage(id - IDM_LANGUAGE_FIRST);
        break;
    }
}

void FrmMain::OnDropFiles(HDROP drop) {
    std::optional<std::string> file;
    RunStep([&] { file = FileToOpen(DroppedFiles(drop)); });
    // Frees the memory Windows allocated for the drop, so the names have to be read before it. The
    // chosen path is a string of its own and stays valid for OpenFile, which runs after the drop
    // is finished.
    DragFinish(drop);
    if (file) OpenFile(*file);
}

LRESULT FrmMain::OnColorStatic(HWND control) {
    // The line is an empty static control, so its background brush is all that is seen of it.
    // System colour brushes belong to Windows and must not be deleted.
    if (control == lineMenu_) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNSHADOW));
    return DefWindowProcW(window_, WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(control));
}

void FrmMain::OnDestroy() {
    RunStep([this] {
        // During WM_DESTROY the window still exists, so its place can be read. Nothing is written
        // if place_ reports no change.
        if (const std::optional<WindowPlace> changed = place_.Changed(window_))
            StoreWindowPlace(IniPath, *changed);
    });
    shell32Handle_.reset();
    PostQuitMessage(0);
}

void FrmMain::FocusReportBox() {
    focus_.Remember(txtOut_);
    // The focus moves at once only if this window is active, so that another window of the program
    // does not lose it. Otherwise the box is just remembered.
    if (GetActiveWindow() == window_) SetFocus(txtOut_);
}

void FrmMain::ShowPictureInfo(const std::string& path) {
    const HCURSOR normal = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // Declared outside the step because the preview and the map need it afterwards. If the run
    // fails, they get an empty report.
    ReportResult report;
    // Cleared first and set again as the last act of the step, so that a run that fails on the way
    // does not leave the previous file's report as the one shown.
    shownReport_.reset();
    RunStep([&] {
        report = RunReport(path);
        AddGpsHint(report);
        hint_.reset();
        SetWindowTextUtf8(txtOut_, report.text);
        ShowFile(path);
        shownReport_ = report;
    });
    EnableCopies();
    ShowPreviewAndMap(path, report);
    SetCursor(normal);
    FocusReportBox();
}

void FrmMain::ShowPreviewAndMap(const std::string& path, const ReportResult& report) {
    // Both from the record the report left; the picture is decoded off this thread.
    RunStep([&] { preview_.ShowFile(PreviewSourceOf(path, PicInfo, report.container)); });
    // Cleared before the new address is computed. If that yields nothing or fails, the menu item
    // turns grey and does not lead to the previous photo's place.
    mapAddress_.reset();
    RunStep([&] { mapAddress_ = MapAddress(PicInfo); });
    EnableMenuItem(GetMenu(window_), IDM_EXTRAS_MAP,
                   MF_BYCOMMAND | (mapAddress_ ? MF_ENABLED : MF_GRAYED));
}

void FrmMain::ShowMap() {
    if (mapAddress_) RunStep([this] { OpenWebLink(window_, *mapAddress_, shellOpen, errorBox); });
}

void FrmMain::ApplyPreviewSetting() {
    preview_.SetShown(AppSettings.ShowPreview);
    RECT client{};
    GetClientRect(window_, &client);
    // Switching the pane does not change the window's size, so no WM_SIZE arrives and the layout
    // is run by hand. A client rectangle starts at (0, 0), so right and bottom are its width and
    // height.
    OnSize(client.right, client.bottom);
}

void FrmMain::Open() {
    using namespace std::string_literals;
    // The dialog's filter is a row of label and pattern pairs, each part ended by a null character
    // and the whole by one more. The s suffix is needed: as plain C strings these pieces would end
    // at their first null character.
    const std::string filter = GetLangText("Public|FilterPictures", "Bilddateien") + "\0"s +
                               SupportedPatterns() + "\0"s +
                               GetLangText("Public|FilterJPEG", "JPEG-Dateien (*.jpe;*.jpg;*.jpeg)") +
                               "\0*.jpe;*.jpg;*.jpeg\0"s +
                               GetLangText("Public|FilterAll", "Alle Dateien (*.*)") + "\0*.*\0\0"s;
    const std::string title = GetLangText("Main|dlgOpenTitle", "Foto \xC3\xB6""ffnen");
    OpenFile(openDialog(window_, nullptr, filter, 1, OpenDialogFolder(), title, 0));
}

void FrmMain::CopySelection() {
    DWORD start = 0;
    DWORD end = 0;
    // The positions are fetched through pointers, because the message's return value has just 16
    // bits for each and a report may be longer.
    SendMessageW(txtOut_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = ReportText();
    // A selection from 3 to 8 gives the five characters from index 3. With nothing selected, start
    // equals end and the text is empty. The test against the size matters because substr throws
    // for a start beyond the end, while a length that is too large is simply cut.
    const std::wstring selected = start < end && start < text.size() ? text.substr(start, end - start)
                                                                     : std::wstring();
    PutClipboardText(window_, platform::WideToUtf8(selected));
}

void FrmMain::CopyAll() {
    PutClipboardText(window_, platform::WideToUtf8(ReportText()));
}

void FrmMain::SelectAll() {
    SendMessageW(txtOut_, EM_SETSEL, 0, GetWindowTextLengthW(txtOut_));
}

void FrmMain::ShowSettings() {
    // The dialog has closed when this call returns, so AppSettings can be read for the new choice.
    ShowSettingsDialog(window_);
    // The preview follows the choice at once.
    RunStep([this] { ApplyPreviewSetting(); });
    FocusReportBox();
}

void FrmMain::ShowInfo() {
    ShowInfoDialog(window_);
    FocusReportBox();
}

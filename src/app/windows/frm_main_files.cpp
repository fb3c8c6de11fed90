// The main window's commands for the file it shows: its name in the title, opening it, the
// previous and next photo, reload, saving the report and the recent files.
#include "app/windows/frm_main.h"

#include "app/app_ids.h"
#include "app/browse/recent_files.h"
#include "app/browse/recent_menu.h"
#include "app/browse/report_file.h"
#include "app/settings/settings_file.h"
#include "app/windows/window_text.h"
#include "common/file_helpers.h"
#include "language/lang_table.h"
#include "platform/win32/system_error.h"

namespace {

// The commands that need a shown file.
constexpr UINT kFileCommands[] = {IDM_FILE_PREV, IDM_FILE_NEXT, IDM_FILE_RELOAD, IDM_FILE_SAVE};

}  // namespace

void FrmMain::OpenFile(const std::string& path) {
    if (FileExists(path)) ShowPictureInfo(path);
}

void FrmMain::ShowFile(const std::string& path) {
    shownPath_ = path;
    SetWindowTextUtf8(window_, FileNameOf(path) + " - Fotoskop");
    for (const UINT id : kFileCommands) EnableMenuItem(GetMenu(window_), id, MF_BYCOMMAND | MF_ENABLED);
    RememberRecent(path);
}

void FrmMain::Reload() {
    if (!shownPath_.empty()) OpenFile(shownPath_);
}

void FrmMain::OpenNeighbour(PhotoStep step) {
    if (shownPath_.empty()) return;
    if (const std::optional<std::string> neighbour = NeighbourPhoto(shownPath_, step))
        OpenFile(*neighbour);
}

void FrmMain::SaveReport() {
    using namespace std::string_literals;
    if (shownPath_.empty()) return;
    const std::string title = GetLangText("Main|dlgSaveTitle", "Bericht speichern");
    const std::string filter = GetLangText("Public|FilterText", "Textdateien (*.txt)") +
                               "\0*.txt\0"s + GetLangText("Public|FilterAll", "Alle Dateien (*.*)") +
                               "\0*.*\0\0"s;
    const std::string path = saveDialog(
        {window_, filter, title, FolderOf(shownPath_), ReportFileName(shownPath_), "txt"});
    if (!path.empty()) {
        if (const unsigned long error = SaveReportFile(path, WindowText(txtOut_))) {
            errorBox(window_,
                     GetLangText("Main|msgSaveFailed", "Der Bericht konnte nicht gespeichert werden.") +
                         "\r\n\r\n" + path + "\r\n" + platform::SystemErrorText(error),
                     title);
        }
    }
    FocusReportBox();
}

void FrmMain::RememberRecent(const std::string& path) {
    if (FileExists(path) && CanStoreInSettings(path))
        KeepRecent(WithOpenedFile(ReadRecentFiles(IniPath), path));
}

void FrmMain::OpenRecent(std::size_t index) {
    const std::string path = recentFiles_[index];
    if (FileExists(path)) {
        ShowPictureInfo(path);
        return;
    }
    // A file that is gone leaves the list; the report shown stays.
    KeepRecent(WithoutFile(ReadRecentFiles(IniPath), path));
}

void FrmMain::ShowStoredRecentFiles() {
    recentFiles_ = ReadRecentFiles(IniPath);
    ShowRecentFiles(GetMenu(window_), recentFiles_);
}

void FrmMain::KeepRecent(std::vector<std::string> files) {
    StoreRecentFiles(IniPath, files);
    recentFiles_ = std::move(files);
    ShowRecentFiles(GetMenu(window_), recentFiles_);
}

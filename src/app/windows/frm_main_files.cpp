// The main window's commands for the file it shows: its name in the title, opening it, the
// previous and next photo, reload, saving the report and the recent files.
#include "app/windows/frm_main.h"

#include "app/app_ids.h"
#include "app/browse/recent_files.h"
#include "app/browse/recent_menu.h"
#include "app/browse/report_file.h"
#include "app/settings/settings_file.h"
#include "app/windows/window_step.h"
#include "app/windows/window_text.h"
#include "common/file_helpers.h"
#include "language/lang_table.h"
#include "platform/platform.h"
#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "report/report_run.h"

namespace {

// The commands that need a shown file.
constexpr UINT kFileCommands[] = {IDM_FILE_PREV, IDM_FILE_NEXT, IDM_FILE_RELOAD, IDM_FILE_SAVE};

}  // namespace

void FrmMain::OpenFile(const std::string& path) {
    if (path.empty() || TellIfNoFile(path)) return;
    ShowPictureInfo(path);
    // Only a photo that gave a report is worth finding again.
    if (shownReport_ && shownReport_->ending == ReportEnding::Complete)
        RunStep([&] { RememberRecent(path); });
}

bool FrmMain::TellIfNoFile(const std::string& path) {
    if (FileExists(path)) return false;
    const auto attributes = platform::FileAttributes(path);
    const bool folder = attributes && (*attributes & platform::kAttributeDirectory) != 0;
    errorBox(window_,
             folder ? GetLangTextWith("Main|msgNotAFile", "$s1$ ist ein Ordner, keine Datei.", {path})
                    : GetLangTextWith("Main|msgFileNotFound", "Die Datei $s1$ wurde nicht gefunden.",
                                      {path}),
             "Fotoskop");
    return true;
}

void FrmMain::ShowFile(const std::string& path) {
    shownPath_ = path;
    SetWindowTextUtf8(window_, FileNameOf(path) + " - Fotoskop");
    for (const UINT id : kFileCommands) EnableMenuItem(GetMenu(window_), id, MF_BYCOMMAND | MF_ENABLED);
}

void FrmMain::ShowHint() {
    hint_ = platform::Utf8ToWide(
        GetLangText("Main|OutHint", "Foto \xC3\xB6" "ffnen (Strg+O) oder hierher ziehen"));
    SetWindowTextW(txtOut_, hint_->c_str());
}

// Text the user put in the box in place of the hint is left alone.
bool FrmMain::HintShown() const { return hint_ && WindowText(txtOut_) == *hint_; }

// The hint is no report to copy.
std::wstring FrmMain::ReportText() const {
    return HintShown() ? std::wstring() : WindowText(txtOut_);
}

void FrmMain::ClearHint() {
    hint_.reset();
    SetWindowTextW(txtOut_, L"");
}

void FrmMain::ShowReportAgain() {
    if (HintShown()) ShowHint();
    if (!shownReport_) return;
    shownReport_ = RebuildReport(shownPath_, *shownReport_);
    AddGpsHint(*shownReport_);
    SetWindowTextUtf8(txtOut_, shownReport_->text);
}

void FrmMain::Reload() {
    if (!shownPath_.empty() && !TellIfNoFile(shownPath_)) ShowPictureInfo(shownPath_);
}

void FrmMain::OpenNeighbour(PhotoStep step) {
    if (shownPath_.empty()) return;
    // A step shows the photo but does not make it a recent file.
    if (const std::optional<std::string> neighbour = NeighbourPhoto(shownPath_, step))
        if (!TellIfNoFile(*neighbour)) ShowPictureInfo(*neighbour);
}

std::string FrmMain::OpenDialogFolder() const {
    if (!shownPath_.empty()) return FolderOf(shownPath_);
    if (!recentFiles_.empty()) return FolderOf(recentFiles_.front());
    return {};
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
    if (CanStoreInSettings(path))
        KeepRecent(WithOpenedFile(ReadRecentFiles(IniPath), path));
}

void FrmMain::OpenRecent(std::size_t index) {
    const std::string path = recentFiles_[index];
    if (FileExists(path)) {
        OpenFile(path);
        return;
    }
    // A file that is gone leaves the list, and the user is told; the report shown stays.
    KeepRecent(WithoutFile(ReadRecentFiles(IniPath), path));
    TellIfNoFile(path);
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

// The main window: the report box, the exit button and the menu bar.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/browse/photo_folder.h"
#include "app/browse/save_dialog.h"
#include "app/browse/window_place.h"
#include "app/preview/preview_pane.h"
#include "app/windows/copy_saved_box.h"
#include "app/windows/error_box.h"
#include "app/windows/screen_scale.h"
#include "app/windows/shell_link.h"
#include "app/windows/top_window.h"
#include "platform/win32/win_handles.h"
#include "report/report_run.h"
#include "strip/strip_mode.h"

class FrmMain final : public TopWindow {
public:
    // The open dialog; replaceable so that the open command can be driven without it.
    using OpenDialog = std::function<std::string(HWND owner, HINSTANCE instance,
                                                 const std::string& filter, DWORD filterIndex,
                                                 const std::string& initialDir,
                                                 const std::string& title, DWORD flags)>;
    OpenDialog openDialog;
    // The save dialog; replaceable likewise.
    SaveDialog saveDialog;
    // The shell of the map link, as the about dialog's links have it.
    ShellOpen shellOpen;
    // The failure box of saving the report and of the map link.
    ErrorBox errorBox;
    // The box that tells where a copy was saved.
    CopySavedBox copySavedBox;

    FrmMain();

    // Creates and loads the window, not yet shown; null on failure.
    HWND Create(HINSTANCE instance);

    // Shortcuts and dialog keys of the window; true when `message` was handled.
    bool PreTranslate(MSG& message);

    // Shows the window, maximized when it was left so, and follows its place from here on.
    void Show();

    // The report of the file at `path` into the report box, which then has the focus; the
    // title and the file commands then belong to that file.
    void ShowPictureInfo(const std::string& path);
    // A file the user chose (open dialog, drop, command line, recent menu): its report, and a
    // place in the recent files when it gave a whole one. A path that names no file is told
    // in a message box and changes nothing else; an empty one does nothing.
    void OpenFile(const std::string& path);

    // The picture pane beside the report box.
    PreviewPane& Preview() { return preview_; }

private:
    static LRESULT CALLBACK ReportBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleReportBoxMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

    bool OnCreate() override;
    void OnCommand(WORD id, WORD code) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height);
    void OnDropFiles(HDROP drop);
    LRESULT OnColorStatic(HWND control);
    void OnDestroy();

    void Load();
    void PlaceAtStart();
    void FillLanguageMenu();
    void ChooseLanguage(std::size_t index);
    void ApplyLanguage();
    void FocusReportBox();

    void Open();
    std::string OpenDialogFolder() const;
    // Tells in a message box that `path` names no file; false when it names one.
    bool TellIfNoFile(const std::string& path);
    void ShowFile(const std::string& path);
    void ShowHint();
    bool HintShown() const;
    void ClearHint();
    // The report box's text; empty while it shows the hint.
    std::wstring ReportText() const;
    void ShowReportAgain();
    void Reload();
    void OpenNeighbour(PhotoStep step);
    void SaveReport();
    // The copies of the shown photo for sharing: their menu items, the report's hint, saving.
    void EnableCopies();
    void AddGpsHint(ReportResult& report) const;
    void SaveCopy(StripMode mode);
    void RememberRecent(const std::string& path);
    void OpenRecent(std::size_t index);
    void ShowStoredRecentFiles();
    void KeepRecent(std::vector<std::string> files);
    void CopySelection();
    void CopyAll();
    void SelectAll();
    void ShowSettings();
    void ShowInfo();

    void ShowPreviewAndMap(const std::string& path, const ReportResult& report);
    void ShowMap();
    void ApplyPreviewSetting();

    HWND txtOut_ = nullptr;
    HWND cmdExit_ = nullptr;
    HWND lineMenu_ = nullptr;
    WNDPROC reportBoxDefault_ = nullptr;
    HACCEL accelerators_ = nullptr;
    ScreenScale scale_{};
    ModuleHandle shell32Handle_;
    PreviewPane preview_;
    std::optional<std::string> mapAddress_;  // of the report shown, when it has a position
    // The file whose report was shown last, and that report; empty before any.
    std::string shownPath_;
    std::optional<ReportResult> shownReport_;
    // The hint of the empty window as it was put in the report box; nothing once a report
    // or the user's typing took its place.
    std::optional<std::wstring> hint_;
    std::vector<std::string> recentFiles_;
    PlaceMemory place_;
    bool startMaximized_ = false;
};

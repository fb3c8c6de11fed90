// The main window: the report box, the exit button and the menu bar.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "app/font_set.h"
#include "app/screen_scale.h"
#include "app/window_focus.h"
#include "platform/win32/win_handles.h"

class FrmMain {
public:
    // The open dialog; replaceable so that the open command can be driven without it.
    using OpenDialog = std::function<std::string(HWND owner, HINSTANCE instance,
                                                 const std::string& filter, DWORD filterIndex,
                                                 const std::string& initialDir,
                                                 const std::string& title, DWORD flags)>;
    OpenDialog openDialog;

    FrmMain();
    FrmMain(const FrmMain&) = delete;
    FrmMain& operator=(const FrmMain&) = delete;

    // Creates and loads the window, not yet shown; null on failure.
    HWND Create(HINSTANCE instance);
    HWND Window() const { return window_; }

    // Shortcuts and dialog keys of the window; true when `message` was handled.
    bool PreTranslate(MSG& message);

    // The report of the file at `path` into the report box, which then has the focus.
    void ShowPictureInfo(const std::string& path);

private:
    template <typename Window>
    friend LRESULT CALLBACK WindowThunk(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK ReportBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleReportBoxMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

    bool OnCreate();
    void OnActivate(WPARAM wParam);
    void OnSize(int width, int height);
    void OnCommand(WORD id);
    void OnDropFiles(HDROP drop);
    LRESULT OnColorStatic(HWND control);
    void OnDestroy();

    void Load();
    void FillLanguageMenu();
    void ChooseLanguage(std::size_t index);
    void ApplyLanguage();
    void FocusReportBox();

    void Open();
    void CopySelection();
    void CopyAll();
    void SelectAll();
    void ShowSettings();
    void ShowInfo();

    HWND window_ = nullptr;
    HWND txtOut_ = nullptr;
    HWND cmdExit_ = nullptr;
    HWND lineMenu_ = nullptr;
    WNDPROC reportBoxDefault_ = nullptr;
    HACCEL accelerators_ = nullptr;
    ScreenScale scale_{};
    FocusMemory focus_;
    ModuleHandle shell32Handle_;
    FontSet designFonts_;
    FontSet languageFonts_;
};

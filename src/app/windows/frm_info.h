// The about dialog: the program's version data and the active language file, with links.
#pragma once

#include <windows.h>

#include "app/windows/flag_picture.h"
#include "app/windows/font_set.h"
#include "app/windows/screen_scale.h"
#include "app/windows/shell_link.h"
#include "app/windows/version_resource.h"
#include "app/windows/window_focus.h"

class FrmInfo {
public:
    // The shell and the failure box; replaceable so that the links can be followed without them.
    ShellOpen shellOpen;
    ErrorBox errorBox;

    FrmInfo();
    FrmInfo(const FrmInfo&) = delete;
    FrmInfo& operator=(const FrmInfo&) = delete;

    // Creates and loads the dialog, owned by `owner` and not yet shown; null on failure.
    HWND Create(HWND owner);
    HWND Window() const { return window_; }

private:
    template <typename Window>
    friend LRESULT CALLBACK WindowThunk(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    bool OnCreate();
    void OnActivate(WPARAM wParam);
    void OnCommand(WORD id, WORD code);
    LRESULT OnColorStatic(HDC dc, HWND control);
    LRESULT OnSetCursor(HWND control, LPARAM lParam);
    void OnDrawItem(const DRAWITEMSTRUCT& item);

    void Load();
    void SetTexts();
    void AddTooltips();
    void ShowFlag();
    void FitLinkWidths();
    void OpenLink(int id);

    HWND Control(int id) const;
    bool IsLink(HWND control) const;

    HWND window_ = nullptr;
    HWND tooltips_ = nullptr;
    ScreenScale scale_{};
    FocusMemory focus_;
    ProgramVersion version_;
    FontSet designFonts_;
    FontSet languageFonts_;
    Picture flag_;
    bool builtInFlag_ = true;
};

// Shows the about dialog modally; returns when it has closed.
void ShowInfoDialog(HWND owner);

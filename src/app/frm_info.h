// The about dialog: the program's version data and the active language file, with links.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/error_box.h"
#include "app/flag_picture.h"
#include "app/font_set.h"
#include "app/screen_scale.h"
#include "app/version_resource.h"
#include "app/window_focus.h"

class FrmInfo {
public:
    // Hands a link target to the shell; true when it opened.
    using ShellOpen =
        std::function<bool(HWND owner, const std::string& target, const std::string& folder)>;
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

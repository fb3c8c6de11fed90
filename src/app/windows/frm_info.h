// The about dialog: the program's version data and the active language file, with links.
#pragma once

#include <windows.h>

#include "app/windows/flag_picture.h"
#include "app/windows/screen_scale.h"
#include "app/windows/shell_link.h"
#include "app/windows/top_window.h"
#include "app/windows/version_resource.h"

class FrmInfo final : public TopWindow {
public:
    // The shell and the failure box; replaceable so that the links can be followed without them.
    ShellOpen shellOpen;
    ErrorBox errorBox;

    FrmInfo();

    // Creates and loads the dialog, owned by `owner` and not yet shown; null on failure.
    HWND Create(HWND owner);

private:
    bool OnCreate() override;
    void OnCommand(WORD id, WORD code) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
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

    HWND tooltips_ = nullptr;
    ScreenScale scale_{};
    ProgramVersion version_;
    Picture flag_;
    bool builtInFlag_ = true;
};

// Shows the about dialog modally; returns when it has closed.
void ShowInfoDialog(HWND owner);

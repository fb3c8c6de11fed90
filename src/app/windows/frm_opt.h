// The settings dialog: whether the program uses visual styles.
#pragma once

#include <windows.h>

#include "app/windows/top_window.h"

class FrmOpt final : public TopWindow {
public:
    // Creates and loads the dialog, owned by `owner` and not yet shown; null on failure.
    HWND Create(HWND owner);
    // True once OK, Cancel or the close box has ended the dialog.
    bool Closed() const { return closed_; }

private:
    bool OnCreate() override;
    void OnCommand(WORD id, WORD code) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOk();
    void OnCancel();

    void Load();
    void ApplyLanguage();

    HWND chkStyleXP_ = nullptr;
    bool closed_ = false;
};

// Shows the settings dialog modally; returns when it has closed.
void ShowSettingsDialog(HWND owner);

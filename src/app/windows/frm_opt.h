// The settings dialog: whether the program uses visual styles.
#pragma once

#include <windows.h>

#include "app/windows/font_set.h"
#include "app/windows/window_focus.h"

class FrmOpt {
public:
    FrmOpt() = default;
    FrmOpt(const FrmOpt&) = delete;
    FrmOpt& operator=(const FrmOpt&) = delete;

    // Creates and loads the dialog, owned by `owner` and not yet shown; null on failure.
    HWND Create(HWND owner);
    HWND Window() const { return window_; }
    // True once OK, Cancel or the close box has ended the dialog.
    bool Closed() const { return closed_; }

private:
    template <typename Window>
    friend LRESULT CALLBACK WindowThunk(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    bool OnCreate();
    void OnActivate(WPARAM wParam);
    void OnCommand(WORD id);
    void OnOk();
    void OnCancel();

    void Load();
    void ApplyLanguage();

    HWND window_ = nullptr;
    HWND chkStyleXP_ = nullptr;
    bool closed_ = false;
    FocusMemory focus_;
    FontSet designFonts_;
    FontSet languageFonts_;
};

// Shows the settings dialog modally; returns when it has closed.
void ShowSettingsDialog(HWND owner);

// The keyboard in the windows: where the focus is, and what Esc does.
#include <gtest/gtest.h>

#include <string>

#include "app/app_ids.h"
#include "app/settings/settings_file.h"
#include "app/windows/frm_main.h"
#include "app/windows/frm_opt.h"
#include "platform/profile.h"
#include "main_window_fixture.h"
#include "window_test_support.h"

namespace {

// Runs the messages that are waiting, each through the window's own keys first, as the
// program's message loop does; false when a quit request came.
bool RunWaitingMessages(FrmMain& main) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return false;
        if (main.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// A key pressed on `target`, through the main window's keys as the message loop does.
void PressKey(FrmMain& main, HWND target, WPARAM key) {
    for (const UINT kind : {WM_KEYDOWN, WM_KEYUP}) {
        MSG message{target, kind, key, static_cast<LPARAM>(kind == WM_KEYDOWN ? 0x00010001u : 0xC0010001u), 0, {}};
        if (main.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class MainWindowKeys : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "main-keys"; }
    void SetUp() override {
        MainWindowTest::SetUp();
        ShowWindow(window, SW_SHOWNORMAL);
        cmdExit = GetDlgItem(window, IDC_MAIN_CMDEXIT);
        RunWaitingMessages(main);
    }

    HWND cmdExit = nullptr;
};

TEST_F(MainWindowKeys, ReportBoxHasTheFocusOnceTheWindowIsShown) {
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), txtOut);
}

TEST_F(MainWindowKeys, EscapeNeverClosesTheWindow) {
    main.ShowPictureInfo(folder + "missing.jpg");
    const std::string report = apptest::WindowText(txtOut);
    for (const HWND focused : {txtOut, cmdExit}) {
        SCOPED_TRACE(focused == txtOut ? "report box" : "exit button");
        SetFocus(focused);
        PressKey(main, focused, VK_ESCAPE);
        EXPECT_TRUE(RunWaitingMessages(main));
        EXPECT_TRUE(IsWindow(window));
        EXPECT_EQ(apptest::WindowText(txtOut), report);
    }
}

TEST_F(MainWindowKeys, OpenedFileGivesTheReportBoxTheFocus) {
    const std::string jpeg = folder + "focus.jpg";
    apptest::WriteSampleJpeg(jpeg);
    main.openDialog = [&](HWND, HINSTANCE, const std::string&, DWORD, const std::string&,
                          const std::string&, DWORD) { return jpeg; };
    SetFocus(cmdExit);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_FILE_OPEN, 0), 0);
    EXPECT_EQ(GetFocus(), txtOut);

    SetFocus(cmdExit);
    SendMessageW(txtOut, WM_DROPFILES, reinterpret_cast<WPARAM>(apptest::MakeDrop({jpeg})), 0);
    EXPECT_EQ(GetFocus(), txtOut);

    // Ctrl+End and a letter put the letter at the end of the report.
    const std::string report = apptest::WindowText(txtOut);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PressKey(main, GetFocus(), VK_END);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    PressKey(main, GetFocus(), 'Z');
    RunWaitingMessages(main);
    EXPECT_EQ(apptest::WindowText(txtOut), report + "z");
}

// A key reaches the dialog from a timer while the settings command waits in its modal loop.
struct SettingsKey {
    WPARAM key;
    LPARAM keyData;
};
SettingsKey g_settingsKey{};
int g_settingsFocus = 0;
bool g_okIsDefault = false;

void CALLBACK PressInSettings(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND dialog = FindWindowW(L"FotoskopSettings", nullptr);
    g_settingsFocus = GetDlgCtrlID(GetFocus());
    if (dialog == nullptr) return;
    const LONG okStyle = GetWindowLongW(GetDlgItem(dialog, IDC_OPT_CMDOK), GWL_STYLE);
    g_okIsDefault = (okStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // The check box is cleared first: only OK stores that.
    SendMessageW(GetFocus(), BM_SETCHECK, BST_UNCHECKED, 0);
    // The key as the modal loop hands it to the dialog.
    MSG message{GetFocus(), WM_KEYDOWN, g_settingsKey.key, g_settingsKey.keyData, 0, {}};
    if (!IsDialogMessageW(dialog, &message)) DestroyWindow(dialog);
}

// The dialog opens on its check box; Esc cancels it, Enter presses its default button, OK.
TEST_F(MainWindowKeys, SettingsOpenOnTheCheckBoxEscapeCancelsAndEnterAccepts) {
    const struct {
        const char* name;
        SettingsKey key;
        const char* stored;
        bool useStyleXP;
    } cases[] = {
        {"Esc", {VK_ESCAPE, 0x00010001}, "none", true},
        {"Enter", {VK_RETURN, 0x001C0001}, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_settingsKey = c.key;
        g_settingsFocus = 0;
        g_okIsDefault = false;
        AppSettings.UseStyleXP = true;
        SetFocus(cmdExit);
        SetTimer(nullptr, 0, 10, PressInSettings);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_EXTRAS_SETTINGS, 0), 0);
        EXPECT_EQ(g_settingsFocus, IDC_OPT_CHKSTYLEXP);
        EXPECT_TRUE(g_okIsDefault);
        EXPECT_EQ(FindWindowW(L"FotoskopSettings", nullptr), nullptr);
        EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "UseStyleXP", "none", 100),
                  c.stored);
        EXPECT_EQ(AppSettings.UseStyleXP, c.useStyleXP);
        // Back in the main window, the report box has the focus.
        EXPECT_EQ(GetFocus(), txtOut);
    }
    AppSettings.UseStyleXP = true;
}

}  // namespace

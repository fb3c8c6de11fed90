/*
 * Drives the settings dialog with real window messages and checks three results: what its controls
 * show, what ends up in AppSettings and the INI file, and whether the style manifest survives. The
 * dialog takes its state from the global AppSettings during Create, so a test sets the global
 * first, then opens the dialog, changes a box and sends OK, Cancel or WM_CLOSE. The fixture
 * supplies a fresh application directory and an owner window. The last test goes through the main
 * window's menu command instead, which blocks until the dialog closes, so a timer callback has to
 * press OK from inside.
 */
#include "app/windows/frm_opt.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_ids.h"
#include "app/settings/settings_file.h"
#include "app/windows/frm_main.h"
#include "common/file_helpers.h"
#include "platform/profile.h"
#include "platform/win32/wide_text.h"
#include "styles/style_manifest.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

// Open, Tick and Click work on the one dialog member. Tests that open several dialogs in a row
// make a local FrmOpt for each pass and take just the owner and StoredValue from here.
class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseFreshAppDir("settings-dialog");
        // The system class STATIC needs no registration, and without WS_VISIBLE the owner never
        // appears on screen.
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        // A fatal failure in SetUp makes gtest skip the test body, so no dialog is opened on a
        // null owner.
        ASSERT_NE(owner, nullptr);
    }
    void TearDown() override { DestroyWindow(owner); }

    // Opens the member dialog with the given setting, which has to be in AppSettings before Create
    // reads it.
    HWND Open(bool useStyleXP) {
        AppSettings.UseStyleXP = useStyleXP;
        const HWND window = dialog.Create(owner);
        // GetDlgItem searches direct children alone, so the path goes step by step: dialog, frame,
        // panel, check box.
        checkBox = GetDlgItem(GetDlgItem(GetDlgItem(window, IDC_OPT_FRAPROGSET),
                                         IDC_OPT_PICPROGSET),
                              IDC_OPT_CHKSTYLEXP);
        return window;
    }
    // Imitates the notification a button sends to its parent. SendMessageW returns after the
    // handler has run, so results can be checked on the next line.
    void Click(int id) {
        SendMessageW(dialog.Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    // BM_SETCHECK changes the box without sending a click notification, so the choice reaches the
    // setting through OK and not through this call.
    void Tick(bool ticked) {
        SendMessageW(checkBox, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // The default "none" tells a key that was never written from a stored "0".
    std::string StoredValue() {
        return platform::ReadProfileValue(IniPath, "Settings", "UseStyleXP", "none", 100);
    }

    HWND owner = nullptr;
    FrmOpt dialog;
    HWND checkBox = nullptr;
};

TEST_F(SettingsDialog, LoadsCentredWithGermanTextsAndTheSetting) {
    for (const bool useStyleXP : {true, false}) {
        SCOPED_TRACE(useStyleXP);
        FrmOpt fresh;
        AppSettings.UseStyleXP = useStyleXP;
        const HWND window = fresh.Create(owner);
        ASSERT_NE(window, nullptr);
        const HWND frame = GetDlgItem(window, IDC_OPT_FRAPROGSET);
        const HWND box = GetDlgItem(GetDlgItem(frame, IDC_OPT_PICPROGSET), IDC_OPT_CHKSTYLEXP);
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), useStyleXP ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(apptest::WindowText(window), "Einstellungen");
        EXPECT_EQ(apptest::WindowText(frame), "Programmeinstellungen");
        EXPECT_EQ(apptest::WindowText(box),
                  "XP-Styles aktivieren (erfordert einen Neustart des Programms)");
        EXPECT_EQ(apptest::WindowText(GetDlgItem(window, IDC_OPT_CMDOK)), "OK");
        EXPECT_EQ(apptest::WindowText(GetDlgItem(window, IDC_OPT_CMDCANCEL)), "Abbrechen");
        // The buttons sit 6 pixels above the lower edge of the inside.
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, 400);
        EXPECT_EQ(client.bottom, 104);
        RECT button{};
        GetWindowRect(GetDlgItem(window, IDC_OPT_CMDCANCEL), &button);
        // GetWindowRect gives screen coordinates. The two corners are mapped into the dialog's
        // client area, where the button must end at 104 - 6 = 98.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
        EXPECT_EQ(button.bottom, client.bottom - 6);
        RECT outer{};
        GetWindowRect(window, &outer);
        // Screen and window widths are halved separately, and the rounding matters: a 405 pixel
        // window on a 1920 pixel screen starts at 960 - 202 = 758, while (1920 - 405) / 2 would
        // give 757.
        EXPECT_EQ(outer.left, GetSystemMetrics(SM_CXSCREEN) / 2 - (outer.right - outer.left) / 2);
        SendMessageW(window, WM_CLOSE, 0, 0);
    }
}

TEST_F(SettingsDialog, OkStoresTheChoiceAndClearingItDeletesTheManifest) {
    const struct {
        const char* name;
        bool ticked;
        // DeleteFile refuses a file with the read-only attribute, so this row passes only if the
        // attribute does not stop the dialog from removing the manifest.
        bool readOnlyManifest;
        const char* stored;
        bool manifestAfter;
    } cases[] = {
        {"styles on", true, false, "1", true},
        {"styles off", false, false, "0", false},
        {"styles off, read-only manifest", false, true, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string manifest = StyleManifestPath();
        // The manifest exists before OK in all three rows, so the first row shows that ticking the
        // box leaves a present file alone, not that it creates one.
        fixture::WriteFile(manifest, "<assembly/>\r\n");
        if (c.readOnlyManifest)
            SetFileAttributesW(platform::Utf8ToWide(manifest).c_str(), FILE_ATTRIBUTE_READONLY);
        FrmOpt fresh;
        // Starting from the opposite value means OK has to change the setting for the check below
        // to pass.
        AppSettings.UseStyleXP = !c.ticked;
        const HWND window = fresh.Create(owner);
        const HWND box = GetDlgItem(GetDlgItem(GetDlgItem(window, IDC_OPT_FRAPROGSET),
                                               IDC_OPT_PICPROGSET),
                                    IDC_OPT_CHKSTYLEXP);
        SendMessageW(box, BM_SETCHECK, c.ticked ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_OPT_CMDOK, BN_CLICKED), 0);
        EXPECT_TRUE(fresh.Closed());
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(AppSettings.UseStyleXP, c.ticked);
        EXPECT_EQ(StoredValue(), c.stored);
        EXPECT_EQ(FileExists(manifest), c.manifestAfter);
    }
}

TEST_F(SettingsDialog, ThePreviewBoxShowsAndStoresTheSetting) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        // The OK at the end of a pass stores a value, so the next pass needs a new directory for
        // its "none" check after Cancel to hold.
        apptest::UseFreshAppDir("settings-preview");
        AppSettings.ShowPreview = shown;
        FrmOpt fresh;
        const HWND window = fresh.Create(owner);
        ASSERT_NE(window, nullptr);
        const HWND panel = GetDlgItem(GetDlgItem(window, IDC_OPT_FRAPROGSET), IDC_OPT_PICPROGSET);
        const HWND box = GetDlgItem(panel, IDC_OPT_CHKPREVIEW);
        EXPECT_EQ(apptest::WindowText(box), "Vorschau des Bildes anzeigen");
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), shown ? BST_CHECKED : BST_UNCHECKED);
        // One row below the styles' box, inside the frame.
        RECT styles{};
        RECT preview{};
        GetWindowRect(GetDlgItem(panel, IDC_OPT_CHKSTYLEXP), &styles);
        GetWindowRect(box, &preview);
        EXPECT_EQ(preview.top - styles.top, 19);
        EXPECT_EQ(preview.left, styles.left);
        RECT frame{};
        GetWindowRect(GetDlgItem(window, IDC_OPT_FRAPROGSET), &frame);
        EXPECT_LT(preview.bottom, frame.bottom);

        // Cancel keeps the setting; OK stores the box's state.
        SendMessageW(box, BM_SETCHECK, shown ? BST_UNCHECKED : BST_CHECKED, 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_OPT_CMDCANCEL, BN_CLICKED), 0);
        EXPECT_EQ(AppSettings.ShowPreview, shown);
        EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "ShowPreview", "none", 100),
                  "none");
        // Cancel has closed the first dialog, so a second one is opened from the unchanged setting
        // and its box is flipped again. With shown true, OK must then store "0".
        FrmOpt again;
        const HWND second = again.Create(owner);
        const HWND secondBox = GetDlgItem(
            GetDlgItem(GetDlgItem(second, IDC_OPT_FRAPROGSET), IDC_OPT_PICPROGSET),
            IDC_OPT_CHKPREVIEW);
        SendMessageW(secondBox, BM_SETCHECK, shown ? BST_UNCHECKED : BST_CHECKED, 0);
        SendMessageW(second, WM_COMMAND, MAKEWPARAM(IDC_OPT_CMDOK, BN_CLICKED), 0);
        EXPECT_EQ(AppSettings.ShowPreview, !shown);
        EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "ShowPreview", "none", 100),
                  shown ? "0" : "1");
    }
    // AppSettings is global and outlives the fixture. The defaults are put back so that the
    // flipped preview setting does not reach later tests in the process.
    AppSettings = Settings{};
}

// No manifest is written here, so clearing the box must cope with a missing file and still store
// the value.
TEST_F(SettingsDialog, OkWithoutManifestStillStores) {
    Open(true);
    Tick(false);
    Click(IDC_OPT_CMDOK);
    EXPECT_EQ(StoredValue(), "0");
    EXPECT_FALSE(FileExists(StyleManifestPath()));
}

TEST_F(SettingsDialog, CancelAndCloseBoxStoreNothing) {
    // One manifest serves both passes, because neither way of closing may delete it.
    fixture::WriteFile(StyleManifestPath(), "<assembly/>\r\n");
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "cancel");
        FrmOpt fresh;
        AppSettings.UseStyleXP = true;
        const HWND window = fresh.Create(owner);
        const HWND box = GetDlgItem(GetDlgItem(GetDlgItem(window, IDC_OPT_FRAPROGSET),
                                               IDC_OPT_PICPROGSET),
                                    IDC_OPT_CHKSTYLEXP);
        SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
        if (closeBox)
            SendMessageW(window, WM_CLOSE, 0, 0);
        else
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_OPT_CMDCANCEL, BN_CLICKED), 0);
        EXPECT_TRUE(fresh.Closed());
        EXPECT_TRUE(AppSettings.UseStyleXP);
        EXPECT_EQ(StoredValue(), "none");
        EXPECT_TRUE(FileExists(StyleManifestPath()));
    }
}

// The settings command shows the dialog modally: the main window is disabled until it closes.
HWND g_mainWindow = nullptr;
// Carries the callback's finding to the test. A timer callback has no parameter for the caller's
// own data, hence the globals.
bool g_ownerWasDisabled = false;

// Runs while the settings command is still blocked, dispatched by the dialog's modal message loop.
// It records whether the main window is the disabled owner of the dialog, then posts OK, so the
// callback returns before the dialog handles the click.
void CALLBACK CloseSettingsDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer without a window is known by the id Windows gave it, which arrives here as a
    // parameter. Killing it at once makes it fire a single time.
    KillTimer(nullptr, timer);
    const HWND dialog = FindWindowW(L"FotoskopSettings", nullptr);
    g_ownerWasDisabled = dialog && GetWindow(dialog, GW_OWNER) == g_mainWindow &&
                         !IsWindowEnabled(g_mainWindow);
    if (dialog) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_OPT_CMDOK, BN_CLICKED), 0);
}

TEST(SettingsCommand, ShowsTheDialogModally) {
    apptest::UseFreshAppDir("settings-command");
    FrmMain main;
    g_mainWindow = main.Create(GetModuleHandleW(nullptr));
    ASSERT_NE(g_mainWindow, nullptr);
    AppSettings.UseStyleXP = true;
    // The timer must be set before the command is sent, since that SendMessageW does not return
    // until the dialog is closed.
    SetTimer(nullptr, 0, 10, CloseSettingsDialog);
    SendMessageW(g_mainWindow, WM_COMMAND, MAKEWPARAM(IDM_EXTRAS_SETTINGS, 0), 0);
    EXPECT_TRUE(g_ownerWasDisabled);
    EXPECT_TRUE(IsWindowEnabled(g_mainWindow));
    EXPECT_EQ(FindWindowW(L"FotoskopSettings", nullptr), nullptr);
    EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "UseStyleXP", "none", 100), "1");
    DestroyWindow(g_mainWindow);
    // A quit message left in the thread's queue would end the next message loop run on this
    // thread.
    apptest::TakeQuitMessage();
}

}  // namespace

// The main window's place: stored at close when the user changed it, taken at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/settings/settings_file.h"
#include "app/windows/frm_main.h"
#include "platform/profile.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

// Each test gets its own folder, so the INI file that IniPath names starts out absent. The tests
// run the real window against that file: they write a place before Create, or read back what
// closing left. TearDown takes the pending quit request so that the next test's message handling
// does not meet it.
class WindowPlaceTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::UseFreshAppDir("window-place"); }
    void TearDown() override { apptest::TakeQuitMessage(); }

    void StorePlace(const char* left, const char* top, const char* width, const char* height,
                    const char* maximized) {
        // The old file goes first because the loop leaves out null values. Otherwise a key written
        // by an earlier case would still be there, and the "a key missing" case would test
        // nothing.
        std::filesystem::remove(fixture::FsPath(IniPath));
        const std::pair<const char*, const char*> keys[] = {
            {"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}, {"Maximized", maximized}};
        for (const auto& [key, value] : keys) {
            if (value != nullptr) platform::WriteProfileValue(IniPath, "Window", key, value);
        }
    }
    std::string Stored(const char* key) const {
        // The default "none" is no value the window stores, so a missing key cannot pass for a
        // stored one.
        return platform::ReadProfileValue(IniPath, "Window", key, "none", kIniValueBufferSize);
    }
    static RECT Outer(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }
    // The place expected when no stored one is used: 574 by 388 pixels in the middle of the
    // primary screen. On 1920 by 1080 this gives left 960 - 287 = 673 and top 540 - 194 = 346.
    // Each half is divided separately, so odd screen sizes round the same way every time.
    static RECT Centred() {
        const int left = GetSystemMetrics(SM_CXSCREEN) / 2 - 574 / 2;
        const int top = GetSystemMetrics(SM_CYSCREEN) / 2 - 388 / 2;
        return {left, top, left + 574, top + 388};
    }
};

void ExpectRect(const RECT& rect, const RECT& expected) {
    EXPECT_EQ(rect.left, expected.left);
    EXPECT_EQ(rect.top, expected.top);
    EXPECT_EQ(rect.right, expected.right);
    EXPECT_EQ(rect.bottom, expected.bottom);
}

TEST_F(WindowPlaceTest, TheStoredPlaceIsWhereTheWindowOpens) {
    StorePlace("100", "80", "900", "700", "0");
    {
        FrmMain main;
        ASSERT_NE(main.Create(GetModuleHandleW(nullptr)), nullptr);
        main.Show();
        // A RECT holds edges, not sizes: 100 + 900 = 1000 and 80 + 700 = 780.
        ExpectRect(Outer(main.Window()), {100, 80, 1000, 780});
        EXPECT_FALSE(IsZoomed(main.Window()));
        DestroyWindow(main.Window());
    }
    // Maximized again, and back at the stored place when restored.
    StorePlace("100", "80", "900", "700", "1");
    FrmMain main;
    ASSERT_NE(main.Create(GetModuleHandleW(nullptr)), nullptr);
    main.Show();
    EXPECT_TRUE(IsZoomed(main.Window()));
    // Restoring leaves the maximized state and reveals the normal rectangle the window kept behind
    // it, which must be the stored one.
    ShowWindow(main.Window(), SW_RESTORE);
    ExpectRect(Outer(main.Window()), {100, 80, 1000, 780});
    DestroyWindow(main.Window());
}

// "Partly on the screen" ends at -850 + 900 = 50, so a 50 pixel strip is visible and the place
// counts. "Left of the screen" ends at -5000 + 900 = -4100, where nothing shows.
TEST_F(WindowPlaceTest, APlaceOffEveryMonitorOrNotWhollyStoredIsIgnored) {
    const struct {
        const char* name;
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        bool used;
    } cases[] = {
        {"partly on the screen", "-850", "10", "900", "700", true},
        {"left of the screen", "-5000", "80", "900", "700", false},
        {"below the screen", "100", "20000", "900", "700", false},
        {"no width", "100", "80", "0", "700", false},
        {"a negative height", "100", "80", "900", "-700", false},
        {"a word", "100", "links", "900", "700", false},
        {"a number with more after it", "100", "80px", "900", "700", false},
        {"beyond what a window can be", "100", "80", "99999", "700", false},
        {"a key missing", "100", "80", nullptr, "700", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Maximized is "1" in every case, so a maximized window means that the stored place was
        // taken. One bad value must discard the whole set, this flag included.
        StorePlace(c.left, c.top, c.width, c.height, "1");
        FrmMain main;
        ASSERT_NE(main.Create(GetModuleHandleW(nullptr)), nullptr);
        main.Show();
        EXPECT_EQ(IsZoomed(main.Window()) != FALSE, c.used);
        // Only ignored places are measured here, as the outer rectangle of a maximized window is
        // not the stored one.
        if (!c.used) ExpectRect(Outer(main.Window()), Centred());
        DestroyWindow(main.Window());
    }
}

// In the table, "centred" stands for the computed start position, which depends on the screen and
// so cannot be a literal. Only the "moved" case has another position, hence the fixed top of 90.
TEST_F(WindowPlaceTest, IsStoredAtCloseOnlyWhenTheUserChangedIt) {
    const RECT centred = Centred();
    const struct {
        const char* name;
        void (*change)(HWND);
        const char* left;  // nullptr: nothing is stored
        const char* maximized;
    } cases[] = {
        {"left alone", [](HWND) {}, nullptr, nullptr},
        {"minimized only", [](HWND window) { ShowWindow(window, SW_MINIMIZE); }, nullptr, nullptr},
        {"moved", [](HWND window) {
             SetWindowPos(window, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         }, "120", "0"},
        {"maximized", [](HWND window) { ShowWindow(window, SW_MAXIMIZE); }, "centred", "1"},
        {"maximized, then minimized", [](HWND window) {
             ShowWindow(window, SW_MAXIMIZE);
             // Minimizing comes last, yet "1" is expected: the state beneath the minimized one is
             // what gets stored.
             ShowWindow(window, SW_MINIMIZE);
         }, "centred", "1"},
        {"maximized and restored", [](HWND window) {
             ShowWindow(window, SW_MAXIMIZE);
             ShowWindow(window, SW_RESTORE);
         }, "centred", "0"},
        {"moved and moved back", [](HWND window) {
             RECT outer{};
             GetWindowRect(window, &outer);
             SetWindowPos(window, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
             // The window ends where it began and a place is still expected, so having been moved
             // counts, not a difference from the start.
             SetWindowPos(window, nullptr, outer.left, outer.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         }, "centred", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a file left by an earlier case would hide that this close stored nothing.
        std::filesystem::remove(fixture::FsPath(IniPath));
        FrmMain main;
        ASSERT_NE(main.Create(GetModuleHandleW(nullptr)), nullptr);
        main.Show();
        c.change(main.Window());
        // SendMessageW returns only after the window has handled the close, so the file can be
        // checked at once.
        SendMessageW(main.Window(), WM_CLOSE, 0, 0);
        if (c.left == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(fixture::FsPath(IniPath)));
            continue;
        }
        const bool isCentred = std::string(c.left) == "centred";
        EXPECT_EQ(Stored("Left"), isCentred ? std::to_string(centred.left) : c.left);
        EXPECT_EQ(Stored("Top"), isCentred ? std::to_string(centred.top) : "90");
        EXPECT_EQ(Stored("Width"), "574");
        EXPECT_EQ(Stored("Height"), "388");
        EXPECT_EQ(Stored("Maximized"), c.maximized);
    }
}

TEST_F(WindowPlaceTest, AWindowNeverShownStoresNothing) {
    FrmMain main;
    ASSERT_NE(main.Create(GetModuleHandleW(nullptr)), nullptr);
    // The window is moved and resized without Show having been called, so this must not count as a
    // change by the user.
    SetWindowPos(main.Window(), nullptr, 10, 10, 800, 600, SWP_NOZORDER);
    DestroyWindow(main.Window());
    EXPECT_FALSE(std::filesystem::exists(fixture::FsPath(IniPath)));
}

}  // namespace

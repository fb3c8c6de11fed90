// The main window's map link: greyed without a position, the position's map through the shell
// as the about dialog's links go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/windows/frm_main.h"
#include "app/windows/menu_items.h"
#include "language/lang_table.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

// One failure box as errorBox received it; the defaulted comparison lets a test check text and
// title in one step.
struct Box {
    std::string text;
    std::string title;
    bool operator==(const Box&) const = default;
};

// The window's shellOpen and errorBox are replaced before Create, so that no browser or message
// box opens. Commands leave their traces in targets and boxes, which the tests read.
class MainWindowMap : public ::testing::Test {
protected:
    void SetUp() override {
        folder = apptest::UseFreshAppDir("main-window-map");
        apptest::ResetLanguage();
        // The lambda reads window and shellOpens when it is called, not when it is set, so it can
        // be installed before the window exists and a test can switch the result later.
        main.shellOpen = [this](HWND owner, const std::string& target, const std::string& in) {
            EXPECT_EQ(owner, window);
            EXPECT_EQ(in, folder);
            targets.push_back(target);
            return shellOpens;
        };
        main.errorBox = [this](HWND owner, const std::string& text, const std::string& title) {
            EXPECT_EQ(owner, window);
            boxes.push_back({text, title});
        };
        window = main.Create(GetModuleHandleW(nullptr));
        ASSERT_NE(window, nullptr);
    }
    // IsWindow covers a Create that failed. The language is reset here as well because a test may
    // have loaded a language file, and those texts outlive the fixture.
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        apptest::TakeQuitMessage();
        apptest::ResetLanguage();
    }

    // GetMenuState gives -1 for an id the menu lacks, which would read as greyed too.
    // HasItsCaptionAndShortcut checks that the item is there.
    bool Greyed() {
        return (GetMenuState(GetMenu(window), IDM_EXTRAS_MAP, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    void Open(const std::string& name, const std::string& bytes) {
        fixture::WriteFile(folder + name, bytes);
        main.ShowPictureInfo(folder + name);
    }
    // A sent WM_COMMAND reaches the window even while the menu item is greyed, so the handler
    // itself has to refuse without a position. It has finished when SendMessageW returns, so the
    // results can be checked at once.
    void Command() { SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_EXTRAS_MAP, 0), 0); }

    std::string folder;
    FrmMain main;
    HWND window = nullptr;
    std::vector<std::string> targets;
    std::vector<Box> boxes;
    bool shellOpens = true;
};

// The pair is latitude, then longitude, in signed degrees with south and west negative; nullopt
// gives a photo without a position.
std::string PhotoAt(std::optional<std::pair<double, double>> position) {
    return apptest::PhotoFile({fixture::SmallJpegPicture(), "", 0, position});
}

TEST_F(MainWindowMap, HasItsCaptionAndShortcut) {
    MenuPlace place{};
    ASSERT_TRUE(FindMenuItem(GetMenu(window), IDM_EXTRAS_MAP, place));
    EXPECT_EQ(place.menu, GetSubMenu(GetMenu(window), 2));
    wchar_t text[256] = {};
    GetMenuStringW(GetMenu(window), IDM_EXTRAS_MAP, text, 256, MF_BYCOMMAND);
    const std::wstring caption = text;
    // The menu text holds caption and shortcut with a tab between them. Of the shortcut only the
    // end is compared, which leaves the name of the modifier key open.
    EXPECT_EQ(caption.substr(0, caption.find(L'\t')), L"Position auf &Karte zeigen");
    EXPECT_EQ(caption.substr(caption.size() - 2), L"+M");
}

TEST_F(MainWindowMap, IsGreyedUnlessTheReportHasAPosition) {
    EXPECT_TRUE(Greyed());
    Command();
    EXPECT_TRUE(targets.empty());

    Open("south-west.jpg", PhotoAt(std::pair{-33.8568, -151.2153}));
    EXPECT_FALSE(Greyed());
    Command();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0],
              "https://www.openstreetmap.org/?mlat=-33.856800&mlon=-151.215300"
              "#map=16/-33.856800/-151.215300");
    EXPECT_TRUE(boxes.empty());

    // The first of these follows a photo with a position, so it also shows that the old position
    // is not kept.
    const struct {
        const char* name;
        std::string bytes;
    } without[] = {
        {"no position", PhotoAt(std::nullopt)},
        {"no EXIF block", fixture::SmallJpegPicture()},
        {"no picture", "not a picture"},
    };
    for (const auto& c : without) {
        SCOPED_TRACE(c.name);
        Open("photo.jpg", c.bytes);
        EXPECT_TRUE(Greyed());
        targets.clear();
        Command();
        EXPECT_TRUE(targets.empty());
    }
}

TEST_F(MainWindowMap, ShortcutOpensTheMap) {
    Open("north-east.jpg", PhotoAt(std::pair{48.1398333, 11.5663889}));
    SetFocus(GetDlgItem(window, IDC_MAIN_TXTOUT));
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The high bit, 0x80, marks a key as held in the thread's keyboard table. It is cleared again
    // after PreTranslate, or later tests on this thread would find Ctrl still down.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG message{GetDlgItem(window, IDC_MAIN_TXTOUT), WM_KEYDOWN, 'M', 1, 0, {}};
    EXPECT_TRUE(main.PreTranslate(message));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0],
              "https://www.openstreetmap.org/?mlat=48.139833&mlon=11.566389"
              "#map=16/48.139833/11.566389");
}

TEST_F(MainWindowMap, WithoutABrowserShowsTheWebFailureBox) {
    Open("photo.jpg", PhotoAt(std::pair{48.1, 11.5}));
    // From here the replaced shellOpen reports failure, which must bring up the box.
    shellOpens = false;
    Command();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{"Ihr Standard-Webbrowser konnte nicht ge\u00F6ffnet werden!",
                             "Keinen Standard-Webbrowser gefunden"}));

    // The window already exists when the language file is loaded, so the second box shows that its
    // texts are looked up at the time of the failure.
    LoadLanguageFile(apptest::WriteLanguageFile(
        "test.lng",
        "Info|msgNoStdBrowserText=No browser\r\nInfo|msgNoStdBrowserTitle=Browser\r\n"));
    Command();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], (Box{"No browser", "Browser"}));
}

}  // namespace

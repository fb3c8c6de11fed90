// The windows at the screen's resolution: every place follows the layout's twips, and no text
// is cut. The window tests run these at the prefix's 96 dots per inch; tests/app/dpi runs them
// again at 120, 144 and 192 (FOTOSKOP_EXPECTED_DPI says which, FOTOSKOP_LAYOUT_FILE collects
// the sizes it compares).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/windows/frm_info.h"
#include "app/windows/frm_main.h"
#include "app/windows/frm_opt.h"
#include "app/windows/screen_scale.h"
#include "language/lang_table.h"
#include "language/language_file.h"
#include "platform/win32/wide_text.h"
#include "window_test_support.h"

namespace {

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

RECT Outer(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT Inside(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT InParent(HWND control) {
    RECT rect = Outer(control);
    // A RECT lies in memory as two points, so both corners are converted from screen coordinates
    // in one call.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring ClassOf(HWND control) {
    wchar_t name[64] = {};
    GetClassNameW(control, name, 64);
    return name;
}

// The room a control leaves its text, from the edges its kind draws around it.
SIZE TextRoom(HWND control, const ScreenScale& scale) {
    // Anything but a button, such as a static text, has its whole client area for the text.
    const SIZE inside = SizeOf(Inside(control));
    if (ClassOf(control) != L"Button") return inside;
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    // The button kinds are numbers and not single flags, so the style is masked and compared as a
    // whole.
    const LONG kind = style & BS_TYPEMASK;
    if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX) {
        // The box, the gap after it and the focus frame around the text.
        const int box = GetSystemMetrics(SM_CXMENUCHECK) + scale.X(60) + 2;
        return {inside.cx - box, inside.cy};
    }
    // The caption of a group box gives up 120 twips at either end.
    if (kind == BS_GROUPBOX) return {inside.cx - 2 * scale.X(120), inside.cy};
    // Push buttons: the raised edge and the focus frame on either side.
    const int edge = 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
    return {inside.cx - 2 * edge, inside.cy - 2 * edge};
}

// The size the control's text takes in its font on one line.
SIZE TextSize(HWND control) {
    const std::wstring text = platform::Utf8ToWide(apptest::WindowText(control));
    const HDC dc = GetDC(control);
    // A fresh device context holds the system's default font; without the control's own font the
    // measured size would be wrong.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT rect{0, 0, 0, 0};
    // In buttons an & marks the access key and is not drawn, so it must not be counted; static
    // texts are measured with it as an ordinary character.
    const UINT prefix = ClassOf(control) == L"Static" ? DT_NOPREFIX : 0;
    // DT_CALCRECT only widens the rectangle to the text and draws nothing.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | prefix);
    // The control's font must not stay selected in a context that is given back.
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return SizeOf(rect);
}

BOOL CALLBACK CollectControl(HWND control, LPARAM list) {
    // The list travels through the callback's LPARAM; returning TRUE keeps the enumeration going.
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(control);
    return TRUE;
}

// Every control with a caption shows it whole.
void ExpectNoTextCut(HWND window, const ScreenScale& scale) {
    std::vector<HWND> controls;
    // The enumeration also goes into children of children, so controls nested in frames are
    // measured too.
    EnumChildWindows(window, CollectControl, reinterpret_cast<LPARAM>(&controls));
    for (const HWND control : controls) {
        const std::wstring kind = ClassOf(control);
        if (kind != L"Static" && kind != L"Button") continue;
        if (apptest::WindowText(control).empty()) continue;
        SCOPED_TRACE(apptest::WindowText(control));
        const SIZE text = TextSize(control);
        const SIZE room = TextRoom(control, scale);
        EXPECT_LE(text.cx, room.cx);
        EXPECT_LE(text.cy, room.cy);
    }
}

TEST(DpiAwareness, IsDeclaredWhereTheSystemKnowsIt) {
    DeclareDpiAware();
    using IsProcessDpiAwareFunction = BOOL(WINAPI*)();
    // Looked up by name at run time, so the test program does not need the function in order to
    // load.
    const auto isAware = reinterpret_cast<IsProcessDpiAwareFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "IsProcessDPIAware")));
    ASSERT_NE(isAware, nullptr);
    EXPECT_TRUE(isAware());
}

class ScreenResolution : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the scale is read, since Windows reports 96 dots per inch to a process that
        // has not declared itself aware.
        DeclareDpiAware();
        apptest::UseFreshAppDir("screen-resolution");
        apptest::ResetLanguage();
        scale = CurrentScreenScale();
        if (const char* expected = std::getenv("FOTOSKOP_EXPECTED_DPI")) {
            // A failed ASSERT in SetUp keeps the test body from running, so nothing is measured or
            // recorded at an unexpected resolution.
            ASSERT_EQ(scale.dpiX, std::atoi(expected));
            ASSERT_EQ(scale.dpiY, std::atoi(expected));
        }
    }
    void TearDown() override { apptest::ResetLanguage(); }

    // The size, for the comparison across resolutions.
    void Record(const char* name, SIZE size) {
        // Appends, so the sizes of several tests gather in one file as lines of name, width and
        // height. Without the variable nothing is written.
        if (const char* file = std::getenv("FOTOSKOP_LAYOUT_FILE"))
            std::ofstream(file, std::ios::app) << name << ' ' << size.cx << ' ' << size.cy << '\n';
    }
    void ExpectSize(const char* name, SIZE size, int widthTwips, int heightTwips) {
        SCOPED_TRACE(name);
        // Twips are 1440 to the inch: at 96 dots per inch a width of 1590 is 106 pixels and a
        // height of 375 is 25, while at 192 they are 212 and 50.
        EXPECT_EQ(size.cx, scale.X(widthTwips));
        EXPECT_EQ(size.cy, scale.Y(heightTwips));
        Record(name, size);
    }

    // With the inside at its design size, the picture pane takes a third of the room beside
    // the report box, at the layout's margins.
    void ExpectPreviewLayout(HWND mainWindow) {
        // This is the wanted inside; AdjustWindowRectEx adds the frame and, through TRUE, one menu
        // line to get the outer size that SetWindowPos needs.
        RECT outer{0, 0, scale.X(8610), scale.Y(5820)};
        AdjustWindowRectEx(&outer, GetWindowLongW(mainWindow, GWL_STYLE), TRUE,
                           GetWindowLongW(mainWindow, GWL_EXSTYLE));
        SetWindowPos(mainWindow, nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
        // The sums below start from this width, so they mean nothing unless it holds.
        ASSERT_EQ(Inside(mainWindow).right, scale.X(8610));
        const RECT pane = InParent(GetDlgItem(mainWindow, IDC_MAIN_PICPREVIEW));
        const RECT box = InParent(GetDlgItem(mainWindow, IDC_MAIN_TXTOUT));
        const RECT exit = InParent(GetDlgItem(mainWindow, IDC_MAIN_CMDEXIT));
        EXPECT_EQ(pane.right, scale.X(8610) - scale.X(90));
        // Three margins go off first: left of the box, between box and pane, and right of the
        // pane. At 96 dots per inch that is (574 - 3 * 6) / 3 = 185 pixels, so the pane runs from
        // 383 to 568 and the report box ends at 377.
        EXPECT_EQ(pane.right - pane.left, (scale.X(8610) - 3 * scale.X(90)) / 3);
        EXPECT_EQ(pane.top, scale.Y(90));
        EXPECT_EQ(pane.bottom, exit.top - scale.Y(90));
        EXPECT_EQ(box.right, pane.left - scale.X(90));
        Record("preview-pane", SizeOf(pane));
        Record("report-box-beside-pane", SizeOf(box));
    }

    ScreenScale scale{};
};

TEST_F(ScreenResolution, WindowsAndControlsFollowTheLayout) {
    FrmMain main;
    const HWND mainWindow = main.Create(GetModuleHandleW(nullptr));
    ASSERT_NE(mainWindow, nullptr);
    // At creation the layout's size is the outer size of the main window, whereas the two dialogs
    // below are measured inside. It has to be checked before ExpectPreviewLayout resizes the
    // window.
    ExpectSize("main-window", SizeOf(Outer(mainWindow)), 8610, 5820);
    // Showing the window lays it out.
    ShowWindow(mainWindow, SW_SHOWNORMAL);
    const RECT exit = InParent(GetDlgItem(mainWindow, IDC_MAIN_CMDEXIT));
    ExpectSize("exit-button", SizeOf(exit), 1590, 375);
    EXPECT_EQ(Inside(mainWindow).right - exit.right, scale.X(90));
    EXPECT_EQ(Inside(mainWindow).bottom - exit.bottom, scale.Y(90));

    ExpectPreviewLayout(mainWindow);

    FrmOpt settings;
    const HWND settingsWindow = settings.Create(mainWindow);
    ASSERT_NE(settingsWindow, nullptr);
    ExpectSize("settings-inside", SizeOf(Inside(settingsWindow)), 6000, 1560);
    const HWND frame = GetDlgItem(settingsWindow, IDC_OPT_FRAPROGSET);
    // GetDlgItem finds direct children only, so the way to the check box leads through the frame
    // and the picture control within it.
    const HWND checkBox = GetDlgItem(GetDlgItem(frame, IDC_OPT_PICPROGSET), IDC_OPT_CHKSTYLEXP);
    const RECT box = InParent(checkBox);
    ExpectSize("check-box", SizeOf(box), 5550, 240);
    // The offset is relative to the picture control, the check box's parent, and not to the
    // window.
    EXPECT_EQ(box.left, scale.X(90));
    EXPECT_EQ(box.top, scale.Y(45));
    ExpectSize("settings-ok", SizeOf(InParent(GetDlgItem(settingsWindow, IDC_OPT_CMDOK))), 1365,
               375);
    DestroyWindow(settingsWindow);

    FrmInfo about;
    const HWND aboutWindow = about.Create(mainWindow);
    ASSERT_NE(aboutWindow, nullptr);
    ExpectSize("about-inside", SizeOf(Inside(aboutWindow)), 6180, 3975);
    ExpectSize("about-frame", SizeOf(InParent(GetDlgItem(aboutWindow, IDC_INFO_FRALANGUAGE))), 6000,
               1320);
    DestroyWindow(aboutWindow);
    DestroyWindow(mainWindow);
    apptest::TakeQuitMessage();
}

TEST_F(ScreenResolution, NoTextIsCutInAnyShippedLanguage) {
    // The language files are read from the source tree, so the test fails when the variable is not
    // set.
    const char* source = std::getenv("FOTOSKOP_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    for (const std::string language : {"", "English.lng", "Polski.lng"}) {
        SCOPED_TRACE(language.empty() ? "built-in texts" : language);
        // Cleared in each round, so that no text of the previous language stands in for one that
        // the next file lacks.
        LangTable.clear();
        if (!language.empty()) LoadLanguageFile(std::string(source) + "\\Language\\" + language);
        // The windows are made anew after the table is filled, so their captions are created in
        // the language of this round.
        FrmMain main;
        const HWND mainWindow = main.Create(GetModuleHandleW(nullptr));
        ASSERT_NE(mainWindow, nullptr);
        ExpectNoTextCut(mainWindow, scale);
        FrmOpt settings;
        ExpectNoTextCut(settings.Create(mainWindow), scale);
        DestroyWindow(settings.Window());
        FrmInfo about;
        ExpectNoTextCut(about.Create(mainWindow), scale);
        DestroyWindow(about.Window());
        DestroyWindow(mainWindow);
        // Each round destroys a main window, so the queue is cleared before the next one starts.
        apptest::TakeQuitMessage();
    }
}

}  // namespace

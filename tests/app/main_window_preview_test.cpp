// The main window's picture pane and map link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/preview/picture_pixels.h"
#include "app/settings/settings_file.h"
#include "app/windows/frm_main.h"
#include "platform/profile.h"
#include "platform/win32/win_handles.h"
#include "report/report_run.h"
#include "support/exif_builder.h"
#include "main_window_fixture.h"
#include "window_test_support.h"

namespace {

using apptest::kBlue;
using apptest::kRed;

// A control's rectangle in its parent's client coordinates, comparable with GetClientRect of the
// parent. With a count of 2, MapWindowPoints takes the RECT as its two corner points and converts
// both from the screen.
RECT InParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Reads the window's own style bit. IsWindowVisible would also be false while a parent is hidden.
bool Visible(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Adds the pane to the shared fixture. The Photo declared here hides the base's Photo, so tests of
// this class pass an apptest::Photo and not a camera model.
class MainWindowPreview : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "main-window-preview"; }
    // A failed assertion in the base's SetUp leaves only that function. GetDlgItem then gets a
    // null window and returns null, so the check here ends the set-up too.
    void SetUp() override {
        MainWindowTest::SetUp();
        pane = GetDlgItem(window, IDC_MAIN_PICPREVIEW);
        ASSERT_NE(pane, nullptr);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        apptest::ResetLanguage();
    }

    // Unlike the base's Photo, this does not wait for the worker that reads the shown picture. A
    // file under a name still being read could not be replaced, so a test gives each of its files
    // a new name.
    std::string Written(const std::string& name, const std::string& bytes) {
        const std::string path = folder + name;
        fixture::WriteFile(path, bytes);
        return path;
    }
    std::string Photo(const std::string& name, const apptest::Photo& photo) {
        return Written(name, apptest::PhotoFile(photo));
    }
    // The pane's pixel at a fraction of its width and height, as it paints itself.
    COLORREF PanePixel(double x, double y) {
        // WM_PRINTCLIENT makes the pane draw into the given DC, so the result does not depend on
        // what covers the window on the screen. The pixels lie row by row, and both fractions must
        // stay below 1: an x of 1.0 would give the first pixel of the next row.
        RECT client{};
        GetClientRect(pane, &client);
        const std::vector<COLORREF> pixels =
            apptest::DrawnPixels({client.right, client.bottom}, RGB(255, 0, 255), [&](HDC dc) {
                SendMessageW(pane, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
            });
        const auto column = static_cast<std::size_t>(x * client.right);
        const auto row = static_cast<std::size_t>(y * client.bottom);
        return pixels[row * client.right + column];
    }

    HWND pane = nullptr;
};

TEST_F(MainWindowPreview, ShowsTheThumbnailBesideTheReport) {
    ShowWindow(window, SW_SHOWNORMAL);
    // Picture and thumbnail have different colours, so one pixel tells which of them the pane
    // drew: blue for the picture, red for the thumbnail.
    const std::string photo = Photo(
        "photo.jpg", {apptest::SolidJpeg(640, 480, kBlue), apptest::SolidJpeg(160, 120, kRed)});
    main.ShowPictureInfo(photo);
    EXPECT_EQ(apptest::WindowText(txtOut), RunReport(photo).text);
    // The report is complete when ShowPictureInfo returns, but the picture comes from the worker.
    // Messages must be pumped until it has arrived before Picture() is read.
    ASSERT_TRUE(WaitForPicture());
    ASSERT_TRUE(main.Preview().Picture());
    // The thumbnail is kept at its own size; scaling to the pane happens when it is drawn.
    EXPECT_EQ(main.Preview().Picture()->size, (PixelSize{160, 120}));
    // Scaled to the pane's width, aspect kept, centred: the middle and the sides are the
    // thumbnail's, the top and bottom the background's.
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.5, 0.5), kRed));
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.03, 0.5), kRed));
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.97, 0.5), kRed));
    EXPECT_EQ(PanePixel(0.5, 0.03), GetSysColor(COLOR_BTNFACE));

    // Without a thumbnail the picture itself is shown.
    main.ShowPictureInfo(Photo("plain.jpg", {apptest::SolidJpeg(640, 480, kBlue), ""}));
    ASSERT_TRUE(WaitForPicture());
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.5, 0.5), kBlue));

    // A file that is no picture leaves the pane empty, at once and after decoding.
    main.ShowPictureInfo(Written("notes.txt", "no picture"));
    // The photo shown before must be gone already, not only once the worker has finished with the
    // new file.
    EXPECT_FALSE(main.Preview().Picture());
    ASSERT_TRUE(WaitForPicture());
    EXPECT_FALSE(main.Preview().Picture());
    EXPECT_EQ(PanePixel(0.5, 0.5), GetSysColor(COLOR_BTNFACE));
}

// A thumbnail the pane would blow up beyond twice its size gives way to the picture itself;
// where that does not decode, the thumbnail is drawn at twice its size in the middle.
TEST_F(MainWindowPreview, ASmallThumbnailIsNeverBlownUpBeyondTwiceItsSize) {
    ShowWindow(window, SW_SHOWMAXIMIZED);
    RECT client{};
    GetClientRect(pane, &client);
    // A 32-pixel thumbnail would have to grow more than fourfold to fill this width, well past the
    // limit of two. It also keeps the sample points further down inside the pane.
    ASSERT_GT(client.right, 4 * 32);
    main.ShowPictureInfo(
        Photo("small.jpg", {apptest::SolidJpeg(640, 480, kBlue), apptest::SolidJpeg(32, 24, kRed)}));
    ASSERT_TRUE(WaitForPicture());
    ASSERT_TRUE(main.Preview().Picture());
    // Wider than 64 pixels, so it cannot be the thumbnail, even at twice its size.
    EXPECT_GT(main.Preview().Picture()->size.width, 2 * 32);
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.5, 0.5), kBlue));

    // Start and end of image with nothing between: a picture that does not decode.
    main.ShowPictureInfo(
        Photo("thumbnail-only.jpg", {"\xFF\xD8\xFF\xD9", apptest::SolidJpeg(32, 24, kRed)}));
    ASSERT_TRUE(WaitForPicture());
    ASSERT_TRUE(main.Preview().Picture());
    EXPECT_EQ(main.Preview().Picture()->size, (PixelSize{32, 24}));
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.5, 0.5), kRed));
    // In a pane 400 pixels wide this is 32 / 400 = 0.08, so the 64 pixels drawn reach from 0.42 to
    // 0.58. The first sample, at 0.5 - 0.072 = 0.428, is just inside; the second, at 0.5 - 0.096 =
    // 0.404, is just outside.
    const double twiceHalfWidth = 32.0 / client.right;  // half the drawn width, as a fraction
    EXPECT_TRUE(apptest::LooksLike(PanePixel(0.5 - 0.9 * twiceHalfWidth, 0.5), kRed));
    EXPECT_EQ(PanePixel(0.5 - 1.2 * twiceHalfWidth, 0.5), GetSysColor(COLOR_BTNFACE));
}

TEST_F(MainWindowPreview, TheReportDoesNotWaitForThePicture) {
    // A manual-reset event, not set at first, that holds the decoder until the test lets it go.
    // The worker uses this local by reference, so the test must wait for the picture before it
    // returns and the handle closes.
    KernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    main.Preview().decode = [&](const PreviewSource&, PixelSize) -> std::optional<PicturePixels> {
        // The limit of 30 seconds ends the wait even if the event is never set. Decoding on the
        // calling thread would block here inside ShowPictureInfo, and Decoding() would be false
        // afterwards.
        WaitForSingleObject(release.get(), 30000);
        return PicturePixels{{1, 1}, {0xFF000000}};
    };
    const std::string photo = Photo("held.jpg", {apptest::SolidJpeg(64, 48, kBlue), ""});
    main.ShowPictureInfo(photo);
    EXPECT_EQ(apptest::WindowText(txtOut), RunReport(photo).text);
    EXPECT_TRUE(main.Preview().Decoding());
    SetEvent(release.get());
    ASSERT_TRUE(WaitForPicture());
    EXPECT_TRUE(main.Preview().Picture());
}

// Margins and the gap between box and pane are 6 pixels each, 18 in all, and the pane gets a third
// of the rest. With a client width of 618 the pane is 600 / 3 = 200 wide, from 412 to 612, and the
// box reaches from 6 to 406.
TEST_F(MainWindowPreview, APaneOfAThirdBesideTheReportBoxOrTheOldLayout) {
    ShowWindow(window, SW_SHOWNORMAL);
    // The second true checks that the pane gets its place back after it was hidden.
    for (const bool shown : {true, false, true}) {
        SCOPED_TRACE(shown);
        main.Preview().SetShown(shown);
        for (const SIZE size : {SIZE{900, 700}, SIZE{574, 388}, SIZE{300, 200}}) {
            SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
            // The sizes include frame and menu, so the expected places are worked out from the
            // client area measured after the change.
            SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
            RECT client{};
            GetClientRect(window, &client);
            const RECT exit = InParent(GetDlgItem(window, IDC_MAIN_CMDEXIT));
            const RECT box = InParent(txtOut);
            EXPECT_EQ(box.left, 6);
            EXPECT_EQ(box.top, 6);
            EXPECT_EQ(box.bottom, exit.top - 6);
            EXPECT_EQ(Visible(pane), shown);
            // Without the pane the box takes the whole width between the margins.
            if (!shown) {
                EXPECT_EQ(box.right, client.right - 6);
                continue;
            }
            const RECT place = InParent(pane);
            EXPECT_EQ(place.right, client.right - 6);
            EXPECT_EQ(place.right - place.left, (client.right - 18) / 3);
            EXPECT_LE(3 * (place.right - place.left), client.right);
            EXPECT_EQ(place.top, 6);
            EXPECT_EQ(place.bottom, box.bottom);
            EXPECT_EQ(box.right, place.left - 6);
        }
    }
}

TEST_F(MainWindowPreview, ADropOnThePaneOpensTheFile) {
    const std::string photo = Photo("dropped.jpg", {apptest::SolidJpeg(64, 48, kBlue), ""});
    // The drop goes to the pane, not to the main window, yet the report must change. The report is
    // there when SendMessageW returns; the picture still has to be waited for.
    SendMessageW(pane, WM_DROPFILES, reinterpret_cast<WPARAM>(apptest::MakeDrop({photo})), 0);
    EXPECT_EQ(apptest::WindowText(txtOut), RunReport(photo).text);
    ASSERT_TRUE(WaitForPicture());
    EXPECT_TRUE(main.Preview().Picture());
}

// The settings command: the check box is cleared or ticked by the time the dialog shows, and
// OK pressed.
bool g_tickPreview = false;

// The settings command does not return until its dialog is closed, so the answer comes from a
// timer that the dialog's message loop runs. The timer has no window and is known only by the id
// passed in here; killing it first makes it fire once.
void CALLBACK AnswerSettingsDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND dialog = FindWindowW(L"FotoskopSettings", nullptr);
    if (dialog == nullptr) return;
    const HWND panel = GetDlgItem(GetDlgItem(dialog, IDC_OPT_FRAPROGSET), IDC_OPT_PICPROGSET);
    // BM_SETCHECK sets the mark without sending a click notification.
    SendMessageW(GetDlgItem(panel, IDC_OPT_CHKPREVIEW), BM_SETCHECK,
                 g_tickPreview ? BST_CHECKED : BST_UNCHECKED, 0);
    // Posted, not sent, so this callback has returned before the dialog handles OK and closes.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_OPT_CMDOK, BN_CLICKED), 0);
}

TEST_F(MainWindowPreview, TheSettingTakesEffectAtOnce) {
    ShowWindow(window, SW_SHOWNORMAL);
    main.ShowPictureInfo(
        Photo("photo.jpg", {apptest::SolidJpeg(64, 48, kBlue), apptest::SolidJpeg(32, 24, kRed)}));
    ASSERT_TRUE(WaitForPicture());
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // Set before the timer starts, because a timer callback has no parameter to carry the
        // value.
        g_tickPreview = shown;
        SetTimer(nullptr, 0, 10, AnswerSettingsDialog);
        Command(IDM_EXTRAS_SETTINGS);
        EXPECT_EQ(AppSettings.ShowPreview, shown);
        // Read from the ini file itself, to show that the setting was saved as well as applied.
        // The default "none" would reveal a missing key.
        EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "ShowPreview", "none", 100),
                  shown ? "1" : "0");
        EXPECT_EQ(Visible(pane), shown);
        RECT client{};
        GetClientRect(window, &client);
        const RECT box = InParent(txtOut);
        EXPECT_EQ(box.right, shown ? InParent(pane).left - 6 : client.right - 6);
        // Shown again, the pane shows the open file's picture.
        ASSERT_TRUE(WaitForPicture());
        // ShowPictureInfo is not called again in the loop, so the pane has to fetch the picture of
        // the open file by itself when it is switched on.
        EXPECT_EQ(main.Preview().Picture().has_value(), shown);
    }
}

// Does without the fixture, whose SetUp creates the window: here the setting must be off before
// Create runs.
TEST(MainWindowPreviewSetting, AStartWithThePreviewOffHasNoPane) {
    apptest::UseFreshAppDir("main-window-preview-off");
    AppSettings.ShowPreview = false;
    FrmMain main;
    const HWND window = main.Create(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    const HWND pane = GetDlgItem(window, IDC_MAIN_PICPREVIEW);
    EXPECT_FALSE(Visible(pane));
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(InParent(GetDlgItem(window, IDC_MAIN_TXTOUT)).right, client.right - 6);
    // No picture is decoded while the pane is off.
    main.ShowPictureInfo(apptest::UseFreshAppDir("main-window-preview-off") + "missing.jpg");
    EXPECT_FALSE(main.Preview().Decoding());
    DestroyWindow(window);
    apptest::TakeQuitMessage();
    // AppSettings is shared by the whole program, so the defaults are put back for the tests that
    // follow.
    AppSettings = Settings{};
}

}  // namespace

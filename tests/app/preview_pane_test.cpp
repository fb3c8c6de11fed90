#include "app/preview/preview_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win_handles.h"
#include "window_test_support.h"

namespace {

// One picture of one colour at the pane's size.
PicturePixels Solid(std::uint32_t pixel) { return {{4, 4}, std::vector<std::uint32_t>(16, pixel)}; }

constexpr std::uint32_t kRedPixel = 0xFFFF0000;
constexpr std::uint32_t kGreenPixel = 0xFF00FF00;

// Shown, whether or not its hidden parent is.
bool Visible(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// A decoding that waits until the test lets it go on: each call says that it started, then
// waits for its release.
class HeldDecoding {
public:
    std::optional<PicturePixels> Decode(const PreviewSource& source) {
        SetEvent(started_.get());
        const HANDLE either[] = {release_.get(), releaseAll_.get()};
        WaitForMultipleObjects(2, either, FALSE, 30000);
        return Solid(source.path == "red.jpg" ? kRedPixel : kGreenPixel);
    }
    bool WaitUntilStarted() { return WaitForSingleObject(started_.get(), 30000) == WAIT_OBJECT_0; }
    // Lets the decoding in progress, or the next one, go on.
    void Release() { SetEvent(release_.get()); }
    // Holds nothing back any more.
    void ReleaseAll() { SetEvent(releaseAll_.get()); }

private:
    KernelHandle started_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    KernelHandle release_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    KernelHandle releaseAll_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

class PreviewPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(RegisterPreviewPaneClass(instance));
        parent = CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP, 0, 0, 300, 200, nullptr,
                                 nullptr, instance, nullptr);
        const HWND window = CreateWindowExW(0, kPreviewPaneClass, L"", WS_CHILD | WS_VISIBLE, 0,
                                            0, 100, 100, parent, nullptr, instance, nullptr);
        ASSERT_NE(window, nullptr);
        pane.decode = [this](const PreviewSource& source, PixelSize) {
            return held.Decode(source);
        };
        pane.Attach(window, true);
    }
    void TearDown() override {
        // A decoding still held would keep the pane's worker from ending.
        held.ReleaseAll();
        DestroyWindow(parent);
    }

    // Lets the decoding in progress finish: the first pixel of the picture the pane shows then.
    std::uint32_t ShownOnceReleased() {
        held.Release();
        EXPECT_TRUE(apptest::PumpUntil([&] { return pane.Picture().has_value(); }));
        return pane.Picture() ? pane.Picture()->pixels.front() : 0;
    }
    // Once the next decoding has started, the picture before it has been delivered; the pane
    // shows none.
    void ExpectEarlierPictureDropped() {
        ASSERT_TRUE(held.WaitUntilStarted());
        apptest::PumpWaiting();
        EXPECT_FALSE(pane.Picture());
    }

    HeldDecoding held;
    PreviewPane pane;
    HWND parent = nullptr;
};

TEST_F(PreviewPaneTest, DropsThePictureOfAFileOpenedBeforeTheNewest) {
    pane.ShowFile({"red.jpg"});
    ASSERT_TRUE(held.WaitUntilStarted());
    pane.ShowFile({"green.jpg"});
    held.Release();
    ExpectEarlierPictureDropped();
    EXPECT_EQ(ShownOnceReleased(), kGreenPixel);
}

TEST_F(PreviewPaneTest, HiddenItDropsThePictureAndShownAgainDecodesItAnew) {
    pane.ShowFile({"red.jpg"});
    ASSERT_TRUE(held.WaitUntilStarted());
    pane.SetShown(false);
    EXPECT_FALSE(Visible(pane.Window()));
    pane.SetShown(true);
    EXPECT_TRUE(Visible(pane.Window()));
    held.Release();
    // Shown again, the pane asked for the file's picture anew.
    ExpectEarlierPictureDropped();
    EXPECT_EQ(ShownOnceReleased(), kRedPixel);

    // Hidden, the pane lets go of its picture.
    pane.SetShown(false);
    EXPECT_FALSE(pane.Picture());
}

TEST_F(PreviewPaneTest, ANewFileEmptiesThePaneAtOnce) {
    pane.ShowFile({"red.jpg"});
    EXPECT_EQ(ShownOnceReleased(), kRedPixel);
    pane.ShowFile({"green.jpg"});
    EXPECT_FALSE(pane.Picture());
    EXPECT_EQ(ShownOnceReleased(), kGreenPixel);
}

TEST_F(PreviewPaneTest, TakesAThirdOfItsBoxWhileShown) {
    const RECT box{6, 6, 606, 306};
    const RECT report = pane.Place(box, 6);
    RECT place{};
    GetWindowRect(pane.Window(), &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 606 - 198);
    EXPECT_EQ(place.right, 606);
    EXPECT_EQ(place.top, 6);
    EXPECT_EQ(place.bottom, 306);
    EXPECT_EQ(report.left, 6);
    EXPECT_EQ(report.top, 6);
    EXPECT_EQ(report.right, place.left - 6);
    EXPECT_EQ(report.bottom, 306);

    // Too narrow for either: the pane has no width, the report box keeps its left edge.
    const RECT narrow = pane.Place({6, 6, 9, 306}, 6);
    EXPECT_EQ(narrow.left, 6);
    EXPECT_EQ(narrow.right, 6);

    pane.SetShown(false);
    const RECT all = pane.Place(box, 6);
    EXPECT_TRUE(EqualRect(&all, &box));
}

TEST(PreviewPaneWithoutWindow, DoesNothing) {
    PreviewPane pane;
    pane.Attach(nullptr, true);
    pane.ShowFile({"photo.jpg"});
    pane.SetShown(false);
    const RECT box{0, 0, 100, 100};
    const RECT report = pane.Place(box, 6);
    EXPECT_TRUE(EqualRect(&report, &box));
    EXPECT_FALSE(pane.Picture());
}

}  // namespace

/*
 * Checks that picture bytes are decoded through the Windows Imaging Component into 32-bit pixels
 * no larger than a given box. DecodePicture is tried with real JPEG data and with data that is no
 * picture. ShrunkPixels then gets a fake frame that records how it is read: green pixels come from
 * its reduced decode, red ones from its full picture. Every test that uses COM relies on the
 * fixture's OleSession.
 */
#include "app/preview/picture_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ole_session.h"
#include "platform/win32/win_handles.h"
#include "window_test_support.h"

namespace {

using apptest::ColorAt;
using apptest::kBlue;
using apptest::kGreen;
using apptest::kRed;
using apptest::kYellow;

class PictureDecoder : public ::testing::Test {
protected:
    // COM must be ready on the thread before an imaging factory can be made. As a member it
    // outlives the locals of the test body, so their COM objects are released first.
    const OleSession ole;
};

TEST_F(PictureDecoder, DecodesAJpegPictureAtItsSizeWhenItFits) {
    const auto picture =
        DecodePicture(apptest::QuarteredJpeg(64, 32, {kRed, kGreen, kBlue, kYellow}), {1000, 1000});
    ASSERT_TRUE(picture);
    // The box is far larger, but the picture is not enlarged.
    EXPECT_EQ(picture->size, (PixelSize{64, 32}));
    ASSERT_EQ(picture->pixels.size(), 64u * 32u);
    // The samples lie in the middle of each quarter, away from the edges where JPEG compression
    // mixes the colours.
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.25, 0.25), kRed));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.75, 0.25), kGreen));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.25, 0.75), kBlue));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.75, 0.75), kYellow));
    // The top byte is alpha: a JPEG has no transparency, so it is fully opaque.
    EXPECT_EQ(picture->pixels[0] >> 24, 0xFFu);
}

TEST_F(PictureDecoder, GivesNothingForWhatIsNoPicture) {
    const std::string jpeg = apptest::SolidJpeg(64, 48, kRed);
    for (const std::string& bytes :
         {std::string(), std::string("not a picture at all"), std::string("\xFF\xD8\xFF", 3),
          std::string(4096, '\0'), jpeg.substr(0, 20)}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(DecodePicture(bytes, {100, 100}));
    }
}

// A picture of 8000 x 8000 pixels, whose whole 32-bit form would take 256 MB, comes out at the
// size of the box.
TEST_F(PictureDecoder, DecodesAHugePictureShrunkToTheBox) {
    const std::string jpeg = fixture::JpegPicture(
        8000, 8000, [](int x, int) { return x < 4000 ? kRed : kBlue; });
    const auto picture = DecodePicture(jpeg, {400, 300});
    ASSERT_TRUE(picture);
    // The smaller scale decides: 300 / 8000 = 0.0375 against 400 / 8000 = 0.05, and 8000 * 0.0375
    // = 300 for both sides.
    EXPECT_EQ(picture->size, (PixelSize{300, 300}));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.25, 0.5), kRed));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.75, 0.5), kBlue));
}

// A frame of a decoder, with or without a reduced decode of its own, that notes what is asked
// of it.
class FakeFrame : public IWICBitmapSource, public IWICBitmapSourceTransform {
public:
    // offersReduction decides whether the frame has the transform interface at all; reduces
    // decides whether that interface offers anything smaller than the full size.
    FakeFrame(bool reduces, bool offersReduction) : reduces_(reduces), offers_(offersReduction) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        // Both base interfaces derive from IUnknown, so one of them must be chosen for it, and
        // always the same one, as COM compares objects by that pointer.
        if (iid == IID_IUnknown || iid == IID_IWICBitmapSource)
            *object = static_cast<IWICBitmapSource*>(this);
        else if (iid == kIidBitmapSourceTransform && offers_)
            *object = static_cast<IWICBitmapSourceTransform*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // The count starts at 1 and nothing is deleted at zero, because the frame lives on the test's
    // stack. It must outlive whatever the code under test builds on it.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }

    HRESULT STDMETHODCALLTYPE GetSize(UINT* width, UINT* height) override {
        *width = kWidth;
        *height = kHeight;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPixelFormat(WICPixelFormatGUID* format) override {
        *format = GUID_WICPixelFormat32bppBGRA;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetResolution(double* x, double* y) override {
        *x = *y = 96;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette*) override {
        return WINCODEC_ERR_PALETTEUNAVAILABLE;
    }
    // The full picture: red.
    HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* rect, UINT stride, UINT size,
                                         BYTE* buffer) override {
        // A null rectangle asks for the whole frame.
        const WICRect whole{0, 0, kWidth, kHeight};
        const WICRect& asked = rect ? *rect : whole;
        // Keeps the largest single request, not the sum, so a test can tell reading in strips from
        // reading everything at once.
        largestFullRead = std::max<long long>(largestFullRead,
                                              static_cast<long long>(asked.Width) * asked.Height);
        Fill(buffer, stride, size, asked.Width, asked.Height, 0xFFE61E1E);
        return S_OK;
    }

    // The reduced decode: green, at an eighth, a quarter or half of the size.
    HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect*, UINT width, UINT height,
                                         WICPixelFormatGUID* format, WICBitmapTransformOptions,
                                         UINT stride, UINT size, BYTE* buffer) override {
        // Keeps its empty starting value if the reduced decode is never asked for.
        reducedRead = {static_cast<int>(width), static_cast<int>(height)};
        *format = GUID_WICPixelFormat32bppBGRA;
        Fill(buffer, stride, size, static_cast<int>(width), static_cast<int>(height), 0xFF1EC83C);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetClosestSize(UINT* width, UINT* height) override {
        // Width and height come in as the size wanted and go out as the size offered, never below
        // the one wanted unless that exceeds the full size. For 400 x 300 the divisor doubles to
        // 8, since 8000 / 8 = 1000 and 6000 / 8 = 750 are still large enough, and it stops there.
        // Without reduces_ it stays 1, the full size.
        int divisor = 1;
        while (reduces_ && divisor < 8 && kWidth / (2 * divisor) >= static_cast<int>(*width) &&
               kHeight / (2 * divisor) >= static_cast<int>(*height))
            divisor *= 2;
        *width = kWidth / divisor;
        *height = kHeight / divisor;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetClosestPixelFormat(WICPixelFormatGUID* format) override {
        *format = GUID_WICPixelFormat32bppBGRA;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DoesSupportTransform(WICBitmapTransformOptions transform,
                                                   BOOL* supported) override {
        *supported = transform == WICBitmapTransformRotate0;
        return S_OK;
    }

    static constexpr int kWidth = 8000;
    static constexpr int kHeight = 6000;
    long long largestFullRead = 0;  // in pixels
    PixelSize reducedRead;

private:
    static void Fill(BYTE* buffer, UINT stride, UINT size, int width, int height,
                     std::uint32_t pixel) {
        for (int y = 0; y < height; ++y) {
            // A row is written only when its whole stride fits into the buffer; the wider type
            // keeps the product from overflowing.
            if ((y + 1) * static_cast<std::size_t>(stride) > size) break;
            auto* row =
                reinterpret_cast<std::uint32_t*>(buffer + y * static_cast<std::size_t>(stride));
            std::fill(row, row + width, pixel);
        }
    }

    bool reduces_;
    bool offers_;
    ULONG references_ = 1;
};

// Usable only while COM is initialised on the thread, so the tests that call it belong to the
// fixture.
ComObject<IWICImagingFactory> Factory() {
    return MakeComObject<IWICImagingFactory>([](IWICImagingFactory** made) {
        return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(made));
    });
}

TEST_F(PictureDecoder, TakesTheDecodersReducedPictureAndNeverTheWholeOne) {
    const auto factory = Factory();
    ASSERT_TRUE(factory);
    FakeFrame frame(true, true);
    const auto picture = ShrunkPixels(*factory, frame, {400, 400});
    ASSERT_TRUE(picture);
    // The width decides: 400 / 8000 = 0.05, and 6000 * 0.05 = 300.
    EXPECT_EQ(picture->size, (PixelSize{400, 300}));
    // The reduced decode gives 1000 x 750, and only that is scaled down to 400 x 300. A
    // largestFullRead of 0 then means that the full picture was not touched.
    EXPECT_EQ(frame.reducedRead, (PixelSize{1000, 750}));
    EXPECT_EQ(frame.largestFullRead, 0);
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.5, 0.5), kGreen));
}

TEST_F(PictureDecoder, WithoutAReducedPictureReadsTheFrameAFewRowsAtATime) {
    const auto factory = Factory();
    ASSERT_TRUE(factory);
    // No reduced decode at all, and one that only offers the full size.
    for (const bool offers : {false, true}) {
        SCOPED_TRACE(offers);
        // With offers true the interface is there, but its closest size is the full 8000 x 6000.
        // Using it would decode the whole picture in one piece, so it must be passed over as if it
        // were absent.
        FakeFrame frame(false, offers);
        const auto picture = ShrunkPixels(*factory, frame, {400, 400});
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size, (PixelSize{400, 300}));
        EXPECT_EQ(frame.reducedRead, (PixelSize{}));
        EXPECT_GT(frame.largestFullRead, 0);
        // At most 16 rows at once, 128,000 pixels, where the whole picture has 48 million.
        EXPECT_LE(frame.largestFullRead, 16LL * FakeFrame::kWidth);
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*picture, 0.5, 0.5), kRed));
    }
}

}  // namespace

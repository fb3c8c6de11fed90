/*
 * Takes generated photo files the whole way to a preview: a file is written, its report is run, a
 * PreviewSource is made from what the report left in PicInfo, and DecodePreview fits the result
 * into a box. The order matters because PicInfo is shared between runs and describes the file
 * reported last. Colours picked from the decoded pixels tell whether the thumbnail or the picture
 * was used and which way round it lies.
 */
#include "app/preview/preview_source.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ole_session.h"
#include "report/report_run.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

using apptest::ColorAt;
using fixture::Rgb;
using apptest::kBlue;
using apptest::kGreen;
using apptest::kRed;
using apptest::kYellow;

class PreviewDecoding : public ::testing::Test {
protected:
    void SetUp() override { folder = fixture::TestFolder("preview-decoding") + "\\"; }

    // The file's report leaves the record that the preview is made from.
    PreviewSource Written(const std::string& name, const std::string& bytes) {
        const std::string path = folder + name;
        fixture::WriteFile(path, bytes);
        // The report run does two jobs: it fills PicInfo, and its result names the container,
        // which decides whether the decoder is taken to turn the picture itself.
        return PreviewSourceOf(path, PicInfo, RunReport(path).container);
    }

    // As a member it spans the whole test, so each decoding happens while the session is open.
    const OleSession ole;
    std::string folder;
};

TEST_F(PreviewDecoding, ShowsTheThumbnailAndOtherwiseThePicture) {
    const std::string picture = apptest::SolidJpeg(64, 48, kBlue);
    const std::string thumbnail = apptest::SolidJpeg(32, 24, kRed);
    const struct {
        const char* name;
        std::string bytes;
        Rgb shown;
        PixelSize size;
    } cases[] = {
        {"thumbnail", apptest::PhotoFile({picture, thumbnail}), kRed, {32, 24}},
        {"no thumbnail", apptest::PhotoFile({picture, ""}), kBlue, {64, 48}},
        {"thumbnail that is no picture", apptest::PhotoFile({picture, std::string(500, 'x')}),
         kBlue, {64, 48}},
        {"no EXIF block", picture, kBlue, {64, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is larger than either image and the sizes stay 32 x 24 and 64 x 48: a preview is
        // shrunk to fit but not enlarged.
        const auto shown = DecodePreview(Written("photo.jpg", c.bytes), {400, 300});
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size, c.size);
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.5, 0.5), c.shown));
    }
}

TEST_F(PreviewDecoding, AThumbnailOutsideTheFileGivesWayToThePicture) {
    PreviewSource source = Written(
        "photo.jpg", apptest::PhotoFile({apptest::SolidJpeg(64, 48, kBlue),
                                         apptest::SolidJpeg(32, 24, kRed)}));
    // Without a thumbnail in the source the loop below would see blue anyway and prove nothing
    // about the bad ranges.
    ASSERT_GT(source.thumbnailLength, 0);
    const std::int64_t length = source.thumbnailLength;
    // The ranges fail in different ways: a right start with a length of 2^40, a start at 2^40, a
    // negative start, and a start moved 100000 bytes on.
    for (const auto& [position, size] :
         {std::pair<std::int64_t, std::int64_t>{source.thumbnailPosition, 1LL << 40},
          {1LL << 40, length}, {-5, length}, {source.thumbnailPosition + 100000, length}}) {
        SCOPED_TRACE(position);
        source.thumbnailPosition = position;
        source.thumbnailLength = size;
        const auto shown = DecodePreview(source, {400, 300});
        ASSERT_TRUE(shown);
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.5, 0.5), kBlue));
    }
}

TEST_F(PreviewDecoding, GivesNothingWhenNothingDecodes) {
    EXPECT_FALSE(DecodePreview(Written("notes.txt", "no picture"), {400, 300}));
    EXPECT_FALSE(DecodePreview(Written("empty.jpg", ""), {400, 300}));
    // This file is not written and no report is run for it; the source is made from the path
    // alone.
    EXPECT_FALSE(DecodePreview({folder + "missing.jpg"}, {400, 300}));
    EXPECT_FALSE(DecodePreview(Written("broken.jpg", std::string(600, '\xFF')), {400, 300}));
}

// A picture of 64 x 32 whose quarters are red, green, blue, yellow, stored turned as code 6
// says: seen, it stands upright, its left half at the top.
TEST_F(PreviewDecoding, TurnsThePictureAsTheOrientationSays) {
    const std::string picture = apptest::QuarteredJpeg(64, 32, {kRed, kGreen, kBlue, kYellow});
    for (const bool asThumbnail : {false, true}) {
        SCOPED_TRACE(asThumbnail ? "thumbnail" : "picture");
        // The quartered image goes into one place at a time. In the thumbnail round the main
        // picture is plain red, so finding four colours proves that the thumbnail was the one
        // turned.
        const apptest::Photo photo =
            asThumbnail ? apptest::Photo{apptest::SolidJpeg(64, 64, kRed), picture, 6}
                        : apptest::Photo{picture, "", 6};
        const auto shown =
            DecodePreview(Written("turned.jpg", apptest::PhotoFile(photo)), {100, 50});
        ASSERT_TRUE(shown);
        // The box holds the picture as it is seen: 32 x 64 fits 100 x 50 at 25 x 50.
        EXPECT_EQ(shown->size, (PixelSize{25, 50}));
        // Turning clockwise by 90 degrees brings the stored bottom left to the top left, so blue
        // leads, red follows at the top right, yellow lies under blue and green under red.
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.25, 0.25), kBlue));
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.75, 0.25), kRed));
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.25, 0.75), kYellow));
        EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.75, 0.75), kGreen));
    }
}

// A HEIF decoder applies the container's own turn to the picture; the EXIF thumbnail still
// needs the orientation's.
TEST_F(PreviewDecoding, ThePictureOfAContainerThatTurnsItIsNotTurnedAgain) {
    const std::string picture = apptest::QuarteredJpeg(64, 32, {kRed, kGreen, kBlue, kYellow});
    const std::string path = folder + "turned.jpg";
    fixture::WriteFile(path, apptest::PhotoFile({picture, "", 6}));
    const PictureInfo& info = PicInfo;
    RunReport(path);
    EXPECT_FALSE(PreviewSourceOf(path, info, ContainerKind::Jpeg).decoderTurnsPicture);
    // An unknown container counts as one whose decoder leaves the turning to the orientation code.
    EXPECT_FALSE(PreviewSourceOf(path, info, std::nullopt).decoderTurnsPicture);
    // The file is still a JPEG; just the kind passed in says HEIF. Its decoder therefore turns
    // nothing, and the stored 64 x 32 with red at the top left shows that no turn was added
    // afterwards.
    PreviewSource source = PreviewSourceOf(path, info, ContainerKind::Heif);
    EXPECT_TRUE(source.decoderTurnsPicture);
    auto shown = DecodePreview(source, {100, 100});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size, (PixelSize{64, 32}));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.25, 0.25), kRed));

    fixture::WriteFile(path, apptest::PhotoFile({apptest::SolidJpeg(64, 64, kBlue), picture, 6}));
    // info refers to PicInfo itself, so this run brings it up to date with the rewritten file
    // before the next source is made.
    RunReport(path);
    shown = DecodePreview(PreviewSourceOf(path, info, ContainerKind::Heif), {100, 100});
    ASSERT_TRUE(shown);
    // The thumbnail is turned although decoderTurnsPicture holds for this kind: 64 x 32 becomes 32
    // x 64 and blue moves to the top left.
    EXPECT_EQ(shown->size, (PixelSize{32, 64}));
    EXPECT_TRUE(apptest::LooksLike(ColorAt(*shown, 0.25, 0.25), kBlue));
}

}  // namespace

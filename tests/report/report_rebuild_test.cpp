// A report written again in another language from what its run left, without the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "report/report_run.h"
#include "support/description_files.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "support/sample_file.h"

namespace {

// A photo whose colour space the file leaves uncalibrated: its name is worded too.
std::string UncalibratedJpeg() {
    fixture::ExifBuilder builder;
    const auto exif = builder.NewDirectory();
    builder.PointAt(builder.First(), 0x8769, exif);
    builder.Add(exif, 0xA001, fixture::Short(0xFFFF));
    return builder.Jpeg();
}

// A photo with a rating and a caption of two lines in its XMP packet, with or without EXIF
// data.
std::string DescribedJpeg(bool withExif) {
    const std::string packet = fixture::XmpPacket(
        "<dc:description>" + fixture::AltOf({{"x-default", "one\ntwo"}}) + "</dc:description>",
        "xmp:Rating=\"-1\"");
    std::vector<std::string> segments = {fixture::JpegSegment(0xE1, fixture::XmpSegmentData(packet))};
    if (withExif) segments.insert(segments.begin(), fixture::ExifSegment(fixture::ExifBuilder().Tiff()));
    return fixture::JpegFileWithSegments(segments);
}

class ReportRebuild : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fixture::TestFolder("report-rebuild");
        LangTable.clear();
    }
    void TearDown() override { LangTable.clear(); }

    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + platform::kPathSeparator + name;
        fixture::WriteFile(path, bytes);
        return path;
    }
    // The shipped English file: its titles, error lines, date pattern, listed names and GPS
    // references.
    static void UseEnglish() {
        const char* source = std::getenv("FOTOSKOP_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        ASSERT_GT(LoadLanguageFile(std::string(source) + "/Language/English.lng"), 0);
    }

    std::string folder_;
};

// Every ending of a run, once the file is gone: the rebuilt report is the one a new run in the
// new language would have given.
TEST_F(ReportRebuild, WritesEveryEndingAgainInTheLanguageNowActive) {
    const struct {
        const char* name;
        std::string bytes;  // empty name below: no file at all
    } cases[] = {
        {"sample.jpg", fixture::SampleJpeg()},
        {"uncalibrated.jpg", UncalibratedJpeg()},
        {"described.jpg", DescribedJpeg(true)},
        {"described-without-exif.jpg", DescribedJpeg(false)},
        {"cut.jpg", "no picture"},
        {"notes.txt", "no picture"},
        {"missing.jpg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LangTable.clear();
        const std::string path = c.bytes.empty() ? folder_ + platform::kPathSeparator + c.name
                                                 : File(c.name, c.bytes);
        const ReportResult german = RunReport(path);
        UseEnglish();
        const ReportResult english = RunReport(path);
        const PictureInfo record = PicInfo;
        LangTable.clear();
        RunReport(path);
        std::filesystem::remove(fixture::FsPath(path));
        UseEnglish();
        const ReportResult rebuilt = RebuildReport(path, german);
        EXPECT_NE(rebuilt.text, german.text);
        EXPECT_EQ(rebuilt.text, english.text);
        EXPECT_EQ(rebuilt.ending, english.ending);
        EXPECT_EQ(ErrorLine(rebuilt), ErrorLine(english));
        EXPECT_EQ(rebuilt.size, german.size);
        EXPECT_EQ(PicInfo, record);
    }
}

}  // namespace

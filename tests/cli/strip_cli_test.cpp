/*
 * Runs the strip command in process through RunStripCli, with string sinks in place of the two
 * output streams, and checks the exit status, both texts and the files left on disk. The fixture
 * fills one folder with camera samples and supplies a second one for the copies, and the tests
 * pass these paths as arguments. Status 2 stands for a wrong command line, 1 for a run in which a
 * file was not copied, and 0 for help or a run that copied each file.
 */
#include "cli/strip_cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "platform/platform.h"
#include "support/camera_content.h"
#include "support/exif_builder.h"

namespace {

const std::string kSep(1, platform::kPathSeparator);

struct StripRun {
    int status;
    std::string out;
    std::string err;
};

StripRun RunStrip(const std::vector<std::string>& arguments) {
    StringSink out;
    StringSink err;
    const int status = RunStripCli(arguments, out, err);
    return {status, out.Text(), err.Text()};
}

std::string Read(const std::string& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
}

class StripCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        photos_ = fixture::TestFolder("strip-cli-photos");
        copies_ = fixture::TestFolder("strip-cli-copies");
        // The separators and LangTable are shared by the whole test program, so both are set
        // before each test; with the table emptied, the tests expect the English messages.
        SetReportNumberSeparators({".", ","});
        LangTable.clear();
        for (const fixture::ContainerSample& sample : fixture::InEveryContainer(
                 fixture::CanonCameraContent(), fixture::Order::LittleEndian, 500)) {
            // Two samples that can be copied and one TIFF, which the command refuses.
            if (sample.name == "camera.jpg" || sample.name == "camera.tif" ||
                sample.name == "camera.webp") {
                fixture::WriteFile(photos_ + kSep + sample.name, sample.bytes);
            }
        }
    }
    std::string photos_;
    std::string copies_;
};

TEST_F(StripCliTest, UsageErrorsExitWithTwo) {
    // The first case names its type so that the element type of the list can be deduced; the bare
    // braces after it could not supply it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"a.jpg"}, {"--output"}, {"--output", copies_},
          {"--bogus", "--output", copies_, "a.jpg"},
          {"--output", copies_ + kSep + "missing", "a.jpg"}}) {
        const StripRun run = RunStrip(arguments);
        EXPECT_EQ(run.status, 2);
        // Searching backwards from position 0 can match only at the start, so this checks a
        // prefix.
        EXPECT_EQ(run.err.rfind("fotoskop-strip: ", 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(RunStrip({"--help"}).status, 0);
    // The escape byte inside the option comes back as U+FFFD (EF BF BD), so an argument echoed in
    // a message cannot steer the terminal; the harmless rest, "[2Jgus", stays readable.
    EXPECT_EQ(RunStrip({"--output=" + copies_, "--bo\x1b[2Jgus"})
                  .err.rfind("fotoskop-strip: unknown option --bo\xEF\xBF\xBD[2Jgus\n", 0),
              0u);
}

TEST_F(StripCliTest, EachFileIsCopiedOrNamedWithItsReasonAndASecondRunReplacesNothing) {
    const std::vector<std::string> arguments = {"--output", copies_, photos_ + kSep + "camera.jpg",
                                                photos_ + kSep + "camera.tif",
                                                photos_ + kSep + "camera.webp"};
    // The refused TIFF stands between the other two, so the WebP copy shows that the run goes on
    // after a failure.
    StripRun run = RunStrip(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, copies_ + kSep + "camera.jpg\n" + copies_ + kSep + "camera.webp\n");
    EXPECT_EQ(run.err, "fotoskop-strip: " + photos_ + kSep +
                           "camera.tif: raw and TIFF files are not copied\n");
    const std::string firstCopy = Read(copies_ + kSep + "camera.jpg");

    run = RunStrip({"--all", "--output=" + copies_, photos_ + kSep + "camera.jpg"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("exists and is not replaced"), std::string::npos);
    EXPECT_EQ(Read(copies_ + kSep + "camera.jpg"), firstCopy);

    // A new folder is needed, because copies_ already holds these names and would be refused
    // again.
    const std::string other = fixture::TestFolder("strip-cli-all");
    run = RunStrip({"--all", "--output", other, photos_ + kSep + "camera.jpg",
                    photos_ + kSep + "camera.webp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read(other + kSep + "camera.jpg").find("Canon EOS R5"), std::string::npos);
}

// A file that is no photo at all is named as such; a photo whose framing cannot be read keeps
// its own reason. Neither leaves a file behind.
TEST_F(StripCliTest, AFileThatIsNoPhotoIsNamedAsSuchAndLeavesNoFile) {
    // The broken JPEG announces a segment of FFFF bytes but ends after 10 bytes in all. Its
    // literal is split before "Exif" because E is a hex digit and would be taken into the escape.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty.jpg", "", "no photo file"},
        {"notes.txt", "Einkaufsliste: Brot, Milch\n", "no photo file"},
        {"one byte.jpg", "\xFF", "no photo file"},
        {"broken.jpg", std::string("\xFF\xD8\xFF\xE1\xFF\xFF" "Exif", 10), "its metadata could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = photos_ + kSep + c.name;
        fixture::WriteFile(path, c.bytes);
        const StripRun run = RunStrip({"--output", copies_, path});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err, "fotoskop-strip: " + path + ": " + c.reason + "\n");
        // The cases share the folder, so it is checked after each one and not just at the end.
        EXPECT_TRUE(std::filesystem::is_empty(fixture::FsPath(copies_)));
    }
}

}  // namespace

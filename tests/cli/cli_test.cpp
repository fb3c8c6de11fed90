#include "cli/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "platform/platform.h"
#include "support/exif_builder.h"
#include "support/sample_file.h"

namespace {

const std::string kSep(1, platform::kPathSeparator);

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunTool(const std::vector<std::string>& arguments) {
    StringSink out;
    StringSink err;
    const int status = RunCli(arguments, out, err);
    return {status, out.Text(), err.Text()};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fixture::TestFolder("cli");
        SetReportNumberSeparators({".", ","});
        notJpeg_ = folder_ + kSep + "text.txt";
        fixture::WriteFile(notJpeg_, "hello");
        sample_ = folder_ + kSep + "sample.jpg";
        fixture::WriteFile(sample_, fixture::SampleJpeg());
    }
    void TearDown() override { LangTable.clear(); }

    std::string folder_;
    std::string notJpeg_;
    std::string sample_;
};

TEST_F(CliTest, UsageErrorsExitWithTwoAndExplainOnStandardError) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--crlf"}, {"--bogus", "a.jpg"}, {"a.jpg", "--language"}}) {
        const CliRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("Usage: fotoskop-report"), std::string::npos);
    }
}

TEST_F(CliTest, HelpAndVersionGoToStandardOutput) {
    EXPECT_EQ(RunTool({"--help"}).status, 0);
    EXPECT_NE(RunTool({"--help"}).out.find("--language FILE"), std::string::npos);
    EXPECT_EQ(RunTool({"--version"}).out, "fotoskop-report 1.1.0\n");
}

TEST_F(CliTest, ExitStatusSaysWhetherEveryReportIsComplete) {
    EXPECT_EQ(RunTool({sample_}).status, 0);
    EXPECT_EQ(RunTool({notJpeg_}).status, 1);
    EXPECT_EQ(RunTool({sample_, notJpeg_}).status, 1);
    EXPECT_EQ(RunTool({folder_}).status, 1);
}

TEST_F(CliTest, ReportsEndLinesWithLfOrCrLfAndAreSeparatedByOneEmptyLine) {
    const CliRun lf = RunTool({notJpeg_, notJpeg_});
    const std::string one =
        "Datei-Informationen:\n  Lokaler Pfad: " + notJpeg_ + "\n  Dateiname:    text.txt\n"
        "  Dateigröße:   5 Byte\n\nStart of image (SOI) nicht erkannt.\n"
        "Die Datei konnte nicht korrekt gelesen werden.\n";
    EXPECT_EQ(lf.out, one + "\n" + one);

    const CliRun crlf = RunTool({"--crlf", notJpeg_, notJpeg_});
    EXPECT_EQ(crlf.out.find('\n'), crlf.out.find("\r\n") + 1);
    EXPECT_EQ(crlf.out.size(), lf.out.size() + 15);
}

TEST_F(CliTest, BatchReportsComeInTheOrderGivenWhateverThreadMadeThem) {
    std::vector<std::string> files;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        const std::string& file = i % 3 == 0 ? notJpeg_ : sample_;
        files.push_back(file);
        if (i > 0) expected += "\n";
        expected += RunTool({file}).out;
    }
    const CliRun batch = RunTool(files);
    EXPECT_EQ(batch.status, 1);
    EXPECT_TRUE(batch.out == expected);
}

TEST_F(CliTest, RelativeFileIsShownWithTheCurrentFolder) {
    const fixture::CurrentFolder inTestFolder(folder_);
    fixture::WriteFile("relative.txt", "x");
    const CliRun run = RunTool({"relative.txt"});
    const std::string pathLine = run.out.substr(0, run.out.find("\n  Dateiname:"));
    EXPECT_EQ(pathLine.substr(pathLine.size() - 13), kSep + "relative.txt");
    const std::string shown = pathLine.substr(pathLine.find(": ") + 2);
#ifdef _WIN32
    EXPECT_EQ(shown.substr(1, 2), ":\\");
#else
    EXPECT_EQ(shown.front(), '/');
#endif
    EXPECT_NE(run.out.find("  Dateiname:    relative.txt\n"), std::string::npos);
    EXPECT_NE(shown.find(folder_.substr(folder_.find_last_of("/\\") + 1)), std::string::npos);
}

TEST_F(CliTest, LanguageFileReplacesTheTexts) {
    const std::string language = folder_ + kSep + "English.lng";
    fixture::WriteFile(language, "Main|OutFITitle=File information:\r\nMain|OutErrSOI=No JPEG.\r\n");
    const CliRun run = RunTool({"--language", language, notJpeg_});
    EXPECT_EQ(run.out.substr(0, 18), "File information:\n");
    EXPECT_NE(run.out.find("\nNo JPEG.\n"), std::string::npos);
}

}  // namespace

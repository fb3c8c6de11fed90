/*
 * Runs the report tool inside the test process: the arguments go to RunCli, and two string sinks
 * stand in for standard output and standard error. The tests hold to three exit statuses: 0 when
 * the reports are complete, 1 when a file or folder could not be reported properly, 2 when the
 * command line is wrong. Longer batches are checked against other runs, either single reports
 * joined together or the same arguments with one thread. Because the runs share one process,
 * language texts, open files and the limit on them outlast a call, so tests that change or count
 * these must leave them as they were.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "platform/platform.h"
#include "support/concealed_file.h"
#include "support/description_files.h"
#include "support/exif_builder.h"
#include "support/json_lines.h"
#include "support/sample_file.h"

namespace {

const std::string kSep(1, platform::kPathSeparator);

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Nothing is reset between two calls, so a test can compare runs, but it also sees whatever an
// earlier run left in the process.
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
        // Set before each test, so that expected texts do not depend on separators set elsewhere
        // in the process.
        SetReportNumberSeparators({".", ","});
        notJpeg_ = folder_ + kSep + "text.txt";
        fixture::WriteFile(notJpeg_, "hello");
        sample_ = folder_ + kSep + "sample.jpg";
        fixture::WriteFile(sample_, fixture::SampleJpeg());
    }
    // A run with --language leaves its texts in this process-wide table; without the clearing,
    // later tests that expect the built-in German texts would fail.
    void TearDown() override { LangTable.clear(); }

    std::string folder_;
    std::string notJpeg_;
    std::string sample_;
};

TEST_F(CliTest, UsageErrorsExitWithTwoAndExplainOnStandardError) {
    // In turn: no arguments, an option without a file, an unknown option, an option whose value is
    // missing, and thread counts that are zero, empty or followed by a letter.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--crlf"}, {"--bogus", "a.jpg"}, {"a.jpg", "--language"},
          {"--threads=0", "a.jpg"}, {"--threads=", "a.jpg"}, {"--threads=2x", "a.jpg"}}) {
        const CliRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("Usage: fotoskop-report"), std::string::npos);
    }
}

TEST_F(CliTest, MessagesShowControlCharactersOfTheirNamesAsReplacementCharacters) {
    const CliRun run = RunTool({"--bo\x1b[2J\rgus", "a.jpg"});
    EXPECT_EQ(run.status, 2);
    // U+FFFD in UTF-8. The escape character and the carriage return each become one of these,
    // while the printable "[2J" between them stays.
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string message = "unknown option --bo" + fffd + "[2J" + fffd + "gus\n";
    // Searching backwards from position 0 can only match at the very start, so this checks a
    // prefix; the usage text may follow it.
    EXPECT_EQ(run.err.rfind("fotoskop-report: " + message, 0), 0u);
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
    // Without -r a folder is taken as a file, and one that cannot be read.
    EXPECT_EQ(RunTool({folder_}).status, 1);
}

TEST_F(CliTest, ReportsEndLinesWithLfOrCrLfAndAreSeparatedByOneEmptyLine) {
    const CliRun lf = RunTool({notJpeg_, notJpeg_});
    // The whole report of the five-byte file "hello", seven line ends long; the size check below
    // relies on that count.
    const std::string one =
        "Datei-Informationen:\n  Lokaler Pfad: " + notJpeg_ + "\n  Dateiname:    text.txt\n"
        "  Dateigröße:   5 Byte\n\nKeine Bilddatei erkannt.\n"
        "Die Datei konnte nicht korrekt gelesen werden.\n";
    EXPECT_EQ(lf.out, one + "\n" + one);

    const CliRun crlf = RunTool({"--crlf", notJpeg_, notJpeg_});
    // Only the first line end is looked at here: its LF must come straight after a CR. The size
    // check covers the others.
    EXPECT_EQ(crlf.out.find('\n'), crlf.out.find("\r\n") + 1);
    // One extra CR for each line end: seven in each of the two reports and one for the empty line
    // between them, 2 * 7 + 1 = 15.
    EXPECT_EQ(crlf.out.size(), lf.out.size() + 15);
}

TEST_F(CliTest, BatchReportsComeInTheOrderGivenWhateverThreadMadeThem) {
    std::vector<std::string> files;
    std::string expected;
    // Each third file is the text file, so quick failures and full reports alternate and threads
    // can finish out of order. The expected text joins single-file runs with one empty line
    // between them.
    for (int i = 0; i < 300; ++i) {
        const std::string& file = i % 3 == 0 ? notJpeg_ : sample_;
        files.push_back(file);
        if (i > 0) expected += "\n";
        expected += RunTool({file}).out;
    }
    const CliRun batch = RunTool(files);
    EXPECT_EQ(batch.status, 1);
    // Compared inside EXPECT_TRUE, so a failure does not print both long texts.
    EXPECT_TRUE(batch.out == expected);
    files.insert(files.begin(), "--threads=1");
    EXPECT_TRUE(RunTool(files).out == expected);
}

TEST_F(CliTest, RelativeFileIsShownWithTheCurrentFolder) {
    const fixture::CurrentFolder inTestFolder(folder_);
    fixture::WriteFile("relative.txt", "x");
    const CliRun run = RunTool({"relative.txt"});
    // Everything before the file name line, so the text ends with the path.
    const std::string pathLine = run.out.substr(0, run.out.find("\n  Dateiname:"));
    // 13 is one separator and the 12 characters of "relative.txt".
    EXPECT_EQ(pathLine.substr(pathLine.size() - 13), kSep + "relative.txt");
    // The title's colon is followed by a line end, so the first ": " is the one before the path.
    const std::string shown = pathLine.substr(pathLine.find(": ") + 2);
#ifdef _WIN32
    EXPECT_EQ(shown.substr(1, 2), ":\\");
#else
    EXPECT_EQ(shown.front(), '/');
#endif
    EXPECT_NE(run.out.find("  Dateiname:    relative.txt\n"), std::string::npos);
    // Only the last part of the test folder's name is looked for, since the system may spell the
    // folders above it differently, for example when one is a link.
    EXPECT_NE(shown.find(folder_.substr(folder_.find_last_of("/\\") + 1)), std::string::npos);
}

TEST_F(CliTest, RecursiveReportsThePhotoFilesBelowEachFolderInByteOrder) {
    const std::string tree = folder_ + kSep + "tree";
    std::filesystem::create_directories(std::filesystem::u8path(tree + kSep + "b"));
    for (const char* name : {"b" "/" "c.JPG", "a.tif", "notes.txt", "Z.heic"}) {
        std::string path = tree + kSep + name;
        std::replace(path.begin(), path.end(), '/', platform::kPathSeparator);
        fixture::WriteFile(path, "x");
    }
    const CliRun run = RunTool({"-r", tree, notJpeg_});
    std::vector<std::string> shown;
    // Collects the paths in the order of the reports; 16 is the length of the label searched for,
    // and each path runs to the end of its line.
    for (std::size_t at = run.out.find("  Lokaler Pfad: "); at != std::string::npos;
         at = run.out.find("  Lokaler Pfad: ", at + 1)) {
        const std::size_t start = at + 16;
        shown.push_back(run.out.substr(start, run.out.find('\n', start) - start));
    }
    // A file named on the command line is reported whatever its name.
    const std::vector<std::string> expected = {tree + kSep + "Z.heic", tree + kSep + "a.tif",
                                               tree + kSep + "b" + kSep + "c.JPG", notJpeg_};
    EXPECT_EQ(shown, expected);
    // The files hold just "x" or "hello", so none gives a complete report, though each is listed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");

    // Without -r a folder is a file that cannot be read.
    EXPECT_EQ(RunTool({tree}).out, "Die Datei konnte nicht korrekt gelesen werden.\n");
}

#ifndef _WIN32
// Folders inside one another until the path is too long to open: a folder that cannot be
// read even by root.
void MakeTooDeepFolder(const std::string& top) {
    const std::string part(250, 'd');
    int folder = open(top.c_str(), O_RDONLY | O_DIRECTORY);
    std::string path = top;
    // Each level adds 251 characters, a slash and 250 letters. From a top folder of 46 characters,
    // 16 levels give 4062 and the 17th gives 4313, which ends the loop.
    while (path.size() <= 4096) {
        // Made relative to the open parent, because a call with the full path would be refused
        // once the path gets too long.
        mkdirat(folder, part.c_str(), 0755);
        const int inner = openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY);
        // The parent may be closed only after the inner folder is open, as openat needs it; this
        // way at most two levels are open at a time.
        close(folder);
        folder = inner;
        path += "/" + part;
    }
    close(folder);
}

TEST_F(CliTest, RecursiveNamesAFolderThatCannotBeReadAndGoesOn) {
    const std::string tree = folder_ + "/deep";
    std::filesystem::create_directories(tree);
    fixture::WriteFile(tree + "/a.jpg", "x");
    fixture::WriteFile(tree + "/e.jpg", "x");
    MakeTooDeepFolder(tree);
    const CliRun run = RunTool({"-r", tree});
    EXPECT_EQ(run.status, 1);
    // The unreadable folder lies many levels down, so only the start of its path is compared.
    EXPECT_EQ(run.err.rfind("fotoskop-report: cannot read folder " + tree + "/ddd", 0), 0u);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_NE(run.out.find("Lokaler Pfad: " + tree + "/a.jpg\n"), std::string::npos);
    // In byte order a.jpg comes before the deep folder "ddd..." and e.jpg after it, so this second
    // photo shows that the walk went on after the failure.
    EXPECT_NE(run.out.find("Lokaler Pfad: " + tree + "/e.jpg\n"), std::string::npos);
}
#endif

TEST_F(CliTest, JsonGivesOneLineForEachFileInTheOrderGivenAndTheSameExitStatus) {
    const std::string missing = folder_ + kSep + "missing.jpg";
    const CliRun run = RunTool({"--json", sample_, notJpeg_, missing});
    const std::vector<fixture::Json> lines = fixture::ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["path"], sample_);
    EXPECT_EQ(lines[0]["status"], "complete");
    EXPECT_EQ(lines[0]["make"], "Canon");
    EXPECT_EQ(lines[1]["path"], notJpeg_);
    EXPECT_EQ(lines[1]["error"], "Keine Bilddatei erkannt.");
    EXPECT_EQ(lines[2]["path"], missing);
    EXPECT_EQ(lines[2]["status"], "not-readable");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(RunTool({"--json", sample_}).status, 0);

    // With --crlf every line ends with CR LF.
    const CliRun crlf = RunTool({"--crlf", "--json", sample_, notJpeg_, missing});
    // Splitting at CR LF must give the same records as the run with LF, so the option changes line
    // ends and nothing inside the JSON.
    const std::vector<fixture::Json> crlfLines = fixture::ParseJsonLines(crlf.out, "\r\n");
    EXPECT_EQ(crlfLines, lines);
}

TEST_F(CliTest, JsonOfABatchHoldsEachFilesOwnRecordWhateverThreadMadeIt) {
    std::vector<std::string> files = {"--json"};
    for (int i = 0; i < 300; ++i) files.push_back(i % 3 == 0 ? notJpeg_ : sample_);
    const std::vector<fixture::Json> lines = fixture::ParseJsonLines(RunTool(files).out);
    ASSERT_EQ(lines.size(), 300u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const bool sample = i % 3 != 0;
        EXPECT_EQ(lines[i]["path"], sample ? sample_ : notJpeg_);
        EXPECT_EQ(lines[i].contains("make"), sample);
        // value() gives the stated default when the key is absent, so a text file's record must
        // have no model, not one carried over from a photo handled by the same thread.
        EXPECT_EQ(lines[i].value("model", ""), sample ? "Canon EOS 20D" : "");
    }
}

TEST_F(CliTest, JsonWithRecursiveFollowsTheTreesOrder) {
    const std::string tree = folder_ + kSep + "tree";
    std::filesystem::create_directories(std::filesystem::u8path(tree + kSep + "b"));
    // Already in the expected byte order: "B.jpg", then "a.jpg", then what lies in folder "b".
    const std::string photos[] = {tree + kSep + "B.jpg", tree + kSep + "a.jpg",
                                  tree + kSep + "b" + kSep + "c.jpg"};
    for (const std::string& photo : photos) fixture::WriteFile(photo, fixture::SampleJpeg());
    fixture::WriteFile(tree + kSep + "notes.txt", "x");
    const CliRun run = RunTool({"-r", "--json", tree});
    const std::vector<fixture::Json> lines = fixture::ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["path"], photos[i]);
        EXPECT_EQ(lines[i]["status"], "complete");
    }
    // The text file in the tree is not a wanted file, so it is passed over and does not spoil the
    // status.
    EXPECT_EQ(run.status, 0);
}

// Folders that the walk opens while threads are reporting, named and found with -r: each
// photo is read through its own folder, whatever thread reports it.
TEST_F(CliTest, ThreadsReadEveryPhotoOfFoldersOpenedWhileTheyReport) {
    const std::string tree = folder_ + kSep + "folders";
    std::vector<std::string> named;
    for (int folder = 0; folder < 6; ++folder) {
        const std::string path = tree + kSep + "f" + std::to_string(folder);
        std::filesystem::create_directories(std::filesystem::u8path(path));
        for (int photo = 0; photo < 40; ++photo) {
            // Starting at 100 keeps the numbers at three digits, so byte order and number order
            // agree and the walk gives the files as they are listed here.
            named.push_back(path + kSep + std::to_string(100 + photo) + ".jpg");
            fixture::WriteFile(named.back(), fixture::SampleJpeg());
        }
    }
    // The same 240 photos, first found by the walk and then named one by one. The arguments are
    // copied because an option is put in front of them below.
    for (std::vector<std::string> arguments : {std::vector<std::string>{"-r", tree}, named}) {
        const CliRun threads = RunTool(arguments);
        EXPECT_EQ(threads.status, 0);
        EXPECT_EQ(threads.err, "");
        arguments.insert(arguments.begin(), "--threads=1");
        EXPECT_TRUE(threads.out == RunTool(arguments).out);
    }
}

#ifndef _WIN32
// Counts the process's entries in /proc/self/fd. The descriptor that reads this listing is counted
// too, but equally in each call, so two counts can be compared.
std::ptrdiff_t OpenFileCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// Every folder the walk opened is closed again once the run ends, also those whose last
// photo a thread with a file table of its own reported.
TEST_F(CliTest, ARunOnThreadsLeavesNoFolderOpen) {
    const std::string tree = folder_ + "/many";
    for (int folder = 0; folder < 200; ++folder) {
        const std::string path = tree + "/f" + std::to_string(1000 + folder);
        std::filesystem::create_directories(path);
        fixture::WriteFile(path + "/a.jpg", fixture::SampleJpeg());
    }
    const std::ptrdiff_t before = OpenFileCount();
    const CliRun run = RunTool({"--threads=4", "-r", tree});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(OpenFileCount(), before);

    // Nor does the walk hold so many open that a process allowed few files runs out of them.
    rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    rlimit few = limit;
    // Only the soft limit goes down, to 64 files against 200 folders. The hard limit stays, which
    // is what allows the old value to be set again.
    few.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    const CliRun limited = RunTool({"--threads=4", "-r", tree});
    // Restored before the results are checked, so a failed check cannot leave the low limit to
    // later tests.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(limited.status, 0);
    EXPECT_EQ(limited.err, "");
    EXPECT_TRUE(limited.out == run.out);
}
#endif

TEST_F(CliTest, EachPhotoOfABatchGetsItsOwnFoldersSidecar) {
    // Many photos in each of two folders, each folder's sidecars of other titles.
    const std::string tree = folder_ + kSep + "sidecars";
    std::vector<std::string> expected;
    for (const std::string sub : {"one", "two"}) {
        std::filesystem::create_directories(std::filesystem::u8path(tree + kSep + sub));
        for (int i = 0; i < 40; ++i) {
            const std::string name = sub + "-" + std::to_string(100 + i);
            fixture::WriteFile(tree + kSep + sub + kSep + name + ".jpg", fixture::SampleJpeg());
            // Photos with an even number get no sidecar, so a neighbour's label showing up on them
            // would be noticed.
            if (i % 2 == 0) continue;
            // The extension is in capitals, so the sidecar must be found whatever the case of its
            // extension.
            fixture::WriteFile(tree + kSep + sub + kSep + name + ".XMP",
                               fixture::XmpPacket("", "xmp:Label=\"" + name + "\""));
        }
    }
    const std::vector<fixture::Json> lines =
        fixture::ParseJsonLines(RunTool({"-r", "--json", tree}).out);
    ASSERT_EQ(lines.size(), 80u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Folder "one" gives the first 40 records and "two" the rest: record 45 is photo two-105,
        // and being odd it must carry that label.
        const std::string name = (i < 40 ? "one-" : "two-") + std::to_string(100 + i % 40);
        EXPECT_EQ(lines[i].value("label", ""), i % 2 == 0 ? "" : name);
        EXPECT_EQ(lines[i].contains("sidecar"), i % 2 != 0);
    }
}

// The walk's listing of a folder serves for its photos' sidecars: a hidden or system one is
// left out there as it is for a photo named alone.
TEST_F(CliTest, AConcealedSidecarIsLeftOutOfATreeAsOfANamedPhoto) {
    const std::string tree = folder_ + kSep + "concealed";
    std::filesystem::create_directories(std::filesystem::u8path(tree));
    const std::string sidecar =
        fixture::WriteConcealedFile(tree, "photo.xmp", fixture::Concealment::Hidden);
    // The photo is named after the file name that was returned, with its last four characters
    // replaced, so that the two belong together: photo.xmp would give photo.jpg.
    const std::string photo = tree + kSep + sidecar.substr(0, sidecar.size() - 4) + ".jpg";
    fixture::WriteFile(photo, fixture::SampleJpeg());
    // Both ways of reaching the photo: through the walk of its folder, and named itself.
    for (const std::string& named : {tree, photo}) {
        SCOPED_TRACE(named);
        const std::vector<fixture::Json> lines =
            fixture::ParseJsonLines(RunTool({"-r", "--json", named}).out);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["path"], photo);
        EXPECT_FALSE(lines[0].contains("sidecar"));
    }
}

TEST_F(CliTest, ARunListsTheSidecarsAnew) {
    const std::string photo = folder_ + kSep + "late.jpg";
    fixture::WriteFile(photo, fixture::SampleJpeg());
    EXPECT_FALSE(fixture::ParseJsonLines(RunTool({"--json", photo}).out).at(0).contains("sidecar"));
    // Written between two runs in one process, so the second run finds it only if no folder
    // listing is kept from the first.
    fixture::WriteFile(folder_ + kSep + "late.xmp", fixture::XmpPacket("", "xmp:Label=\"late\""));
    const std::vector<fixture::Json> lines = fixture::ParseJsonLines(RunTool({"--json", photo}).out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value("label", ""), "late");
}

#ifndef _WIN32
TEST_F(CliTest, JsonOfAFileNameThatIsNotUtf8IsStillJson) {
    // The byte E9 starts a longer UTF-8 sequence that the "." after it breaks off. The record
    // shows U+FFFD in its place, while the file itself is still opened by its real name.
    const std::string path = folder_ + "/caf\xE9.jpg";
    fixture::WriteFile(path, fixture::SampleJpeg());
    const std::vector<fixture::Json> lines = fixture::ParseJsonLines(RunTool({"--json", path}).out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["path"], folder_ + "/caf\xEF\xBF\xBD.jpg");
    EXPECT_EQ(lines[0]["status"], "complete");
}
#endif

// Neither beside the working folder nor in the Language folder: no report in German instead.
TEST_F(CliTest, ALanguageFileThatIsNotFoundIsAnErrorBeforeAnyReport) {
    const std::string missing = folder_ + kSep + "Englsh.lng";
    // Once as a full path and once as a bare name; the readable sample photo must not be reported
    // in either case.
    for (const std::string& name : {missing, std::string("Englsh")}) {
        const CliRun run = RunTool({"--language", name, sample_});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err, "fotoskop-report: no language file " + name + "\n");
    }
}

TEST_F(CliTest, LanguageFileReplacesTheTexts) {
    const std::string language = folder_ + kSep + "English.lng";
    // Each line holds a key, "=" and the text, and ends with CR LF; the CR must not get into the
    // report, as the checks below expect a plain LF after each text.
    fixture::WriteFile(language, "Main|OutFITitle=File information:\r\nMain|OutErrNoPicture=No picture.\r\n");
    const CliRun run = RunTool({"--language", language, notJpeg_});
    // 18 is the length of "File information:" with its line end.
    EXPECT_EQ(run.out.substr(0, 18), "File information:\n");
    EXPECT_NE(run.out.find("\nNo picture.\n"), std::string::npos);
}

}  // namespace

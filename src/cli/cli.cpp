#include "cli/cli.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <thread>
#include <string_view>

#include "cli/command_line.h"
#include "cli/folder_tree.h"
#include "cli/progress_line.h"
#include "cli/report_queue.h"
#include "common/app_paths.h"
#include "common/number_format.h"
#include "common/supported_files.h"
#include "common/version.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "report/json_record.h"
#include "report/line_end.h"
#include "report/plain_text.h"
#include "report/report_run.h"
#include "report/sidecar_file.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: fotoskop-report [--language FILE] [--crlf] [--json] [-r] FILE...\n"
    "Prints the EXIF report of each FILE, as the Fotoskop window shows it.\n"
    "\n"
    "  --language FILE  use the texts of this language file (a bare name is also looked\n"
    "                   for in the Language folder beside this program)\n"
    "  --crlf           end lines with CR LF instead of LF\n"
    "  --json           print one JSON object per file, one per line, instead of the report\n"
    "  -r, --recursive  report every photo file below each FILE that is a folder\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 when every report is complete, 1 when any report ends with an error,\n"
    "2 for a usage error.\n";

struct Options {
    std::optional<std::string> language;
    // At most this many batch threads: the hidden option --threads=N, so that a benchmark
    // can time one thread.
    std::optional<std::size_t> maxThreads;
    bool crlf = false;
    bool json = false;
    bool recursive = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

// The options, or the text of the usage error.
std::optional<Options> ParseArguments(const std::vector<std::string>& arguments,
                                      std::string& error) {
    Options options;
    CommandLine line(arguments);
    while (const std::optional<std::string_view> option = line.NextOption(options.files)) {
        if (*option == "--crlf") {
            options.crlf = true;
        } else if (*option == "--json") {
            options.json = true;
        } else if (*option == "-r" || *option == "--recursive") {
            options.recursive = true;
        } else if (*option == "--help" || *option == "-h") {
            options.help = true;
        } else if (*option == "--version") {
            options.version = true;
        } else if (line.TakesValue("--language", "", options.language)) {
            if (!options.language) {
                error = "option --language needs a file";
                return std::nullopt;
            }
        } else if (option->rfind("--threads=", 0) == 0) {
            const std::string_view number = option->substr(10);
            std::size_t threads = 0;
            const auto [end, problem] =
                std::from_chars(number.data(), number.data() + number.size(), threads);
            if (problem != std::errc() || end != number.data() + number.size() || threads == 0) {
                error = "option --threads needs a number of at least 1";
                return std::nullopt;
            }
            options.maxThreads = threads;
        } else {
            error = line.UnknownOption();
            return std::nullopt;
        }
    }
    if (!options.help && !options.version && options.files.empty()) {
        error = "no file given";
        return std::nullopt;
    }
    return options;
}

// Threads report files while the walk goes on, and the reports are written in the order the
// files were found. A thread is started for each kFilesPerThread places the walk finds: one
// costs more to start, and to keep busy beside the others, than a few dozen reports, so a
// run of few files takes few threads.
constexpr std::size_t kFilesPerThread = 64;

// The most threads that report the files: the processors the run may use, or fewer when
// asked; one, the calling thread, for no more files given by name than one thread would take.
std::size_t ThreadsFor(const Options& options, bool anyFolder) {
    if (!kPictureInfoPerThread) return 1;
    if (!anyFolder && options.files.size() <= kFilesPerThread) return 1;
    const std::size_t threads = platform::UsableProcessorCount();
    return options.maxThreads ? std::min(threads, *options.maxThreads) : threads;
}

// The report of one file as the output wants it: the text with the output's line ends, or
// its JSON line; the file opened in `folder`, or by its path without one. Run on the thread
// that made the report, whose PicInfo holds the record.
QueuedOutput MakeOutput(const TreeFile& file, const platform::OpenedFolder* folder,
                        const Options& options) {
    ReportResult report;
    if (folder) {
        platform::InputFile opened(*folder, file.name);
        report = RunReport(file.path, opened);
    } else {
        report = RunReport(file.path);
    }
    if (options.json) {
        report.text = JsonRecord(file.path, report, PicInfo) + (options.crlf ? "\r\n" : "\n");
    }
    return {std::move(report.text), report.ending != ReportEnding::Complete, false};
}

bool IsFolder(const std::string& path) {
    const auto attributes = platform::FileAttributes(path);
    return attributes && (*attributes & platform::kAttributeDirectory) != 0;
}

// Hands on the files to report, in order: the arguments, and with -r the photo files below
// each one that is a folder; and the line that names a folder that cannot be read.
void FindFiles(const Options& options, const std::vector<std::string>& paths,
               const std::function<void(TreeFile)>& file,
               const std::function<void(std::string)>& errorLine) {
    // The walk's listing of a folder serves as the one that looks for its photos' sidecars.
    const TreeWalk walk{file,
                        [&errorLine](UnreadableFolder folder) {
                            errorLine("fotoskop-report: cannot read folder " +
                                      PlainText(folder.path) + ": " + folder.reason + "\n");
                        },
                        KeepFolderSidecars};
    NamedFiles named;
    for (const std::string& path : paths) {
        if (options.recursive && IsFolder(path)) {
            WalkTreeFiles(path, HasSupportedExtension, walk);
        } else {
            file(named.Next(path));
        }
    }
}

// Writes the outputs in order, keeping the progress line out of their way.
class OutputWriter {
public:
    OutputWriter(const Options& options, TextSink& out, TextSink& err, ProgressLine& progress)
        : options_(options), out_(out), err_(err), progress_(progress) {}

    void Write(const QueuedOutput& output, std::size_t found) {
        if (output.failed) status_ = 1;
        if (output.toError) {
            progress_.Clear();
            err_.Write(output.text);
            return;
        }
        // JSON lines follow one another; reports are kept apart by an empty line.
        if (written_ > 0 && !options_.json) out_.Write(options_.crlf ? "\r\n" : "\n");
        // On one terminal the reports must not run into the progress line.
        if (out_.IsTerminal()) progress_.Clear();
        out_.Write(output.text);
        if (out_.IsTerminal()) out_.Flush();
        progress_.Update(++written_, found);
    }
    int Status() const { return status_; }

private:
    const Options& options_;
    TextSink& out_;
    TextSink& err_;
    ProgressLine& progress_;
    std::size_t written_ = 0;
    int status_ = 0;
};

// One thread walks and reports, writing each report as it is made.
void ReportOnOneThread(const Options& options, const std::vector<std::string>& paths,
                       OutputWriter& writer) {
    std::size_t found = 0;
    FindFiles(
        options, paths,
        [&](TreeFile file) {
            writer.Write(MakeOutput(file, file.folder.get(), options), ++found);
        },
        [&](std::string line) { writer.Write({std::move(line), true, true}, found); });
}

// The walk on a thread of its own, which starts up to `threads` threads reporting as it
// finds places and reports itself once it has ended; the calling one writing.
void ReportOnThreads(const Options& options, const std::vector<std::string>& paths,
                     std::size_t threads, OutputWriter& writer) {
    // Read once before the threads share them.
    ReportNumberSeparators();
    ReportQueue queue;
    const auto report = [&] {
        // Each thread opens and closes its files in a table of its own: in the one table of
        // the process they wait for one another.
        ReporterFolders folders(platform::TakeOwnFileTable());
        queue.StartTaking();
        std::size_t place = 0;
        while (QueuedJob* job = queue.Take(place)) {
            queue.Put(place, job->errorLine.empty()
                                 ? MakeOutput(job->file, folders.For(job->file), options)
                                 : QueuedOutput{std::move(job->errorLine), true, true});
        }
    };
    // Only the walk adds to them; they are joined once it has ended.
    std::vector<std::thread> reporters;
    std::thread walk([&] {
        std::size_t found = 0;
        const auto add = [&](QueuedJob job) {
            queue.Add(std::move(job));
            if (found++ % kFilesPerThread == 0 && reporters.size() < threads) {
                reporters.emplace_back(report);
            }
        };
        FindFiles(
            options, paths, [&add](TreeFile file) { add({std::move(file), {}}); },
            [&add](std::string line) { add({{}, std::move(line)}); });
        queue.Finish();
        // Files named one by one are walked at once: the thread reports with the others
        // rather than wait for them.
        report();
    });
    std::size_t found = 0;
    while (const QueuedOutput* output = queue.Next(found)) {
        writer.Write(*output, found);
    }
    walk.join();
    for (std::thread& reporter : reporters) reporter.join();
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, TextSink& out, TextSink& err) {
    std::string error;
    const std::optional<Options> options = ParseArguments(arguments, error);
    if (!options) {
        err.Write("fotoskop-report: " + error + "\n");
        err.Write(kUsage);
        return 2;
    }
    if (options->help) {
        out.Write(kUsage);
        return 0;
    }
    if (options->version) {
        out.Write("fotoskop-report " FOTOSKOP_VERSION_TEXT "\n");
        return 0;
    }
    if (options->language) {
        AppDir = ExecutableDir();
        // A language asked for and not found would give the German texts without a word.
        const std::optional<std::string> language = LanguageFilePath(*options->language);
        if (!language) {
            err.Write("fotoskop-report: no language file " + PlainText(*options->language) +
                      "\n");
            return 2;
        }
        LoadLanguageFile(*language);
    }

    const std::vector<std::string> paths = platform::AbsolutePaths(options->files);
    const bool anyFolder = options->recursive && std::any_of(paths.begin(), paths.end(), IsFolder);
    ProgressLine progress(err, paths.size(), (paths.size() > 1 || anyFolder) && err.IsTerminal());
    OutputWriter writer(*options, out, err, progress);
    const SidecarListingCache sidecars;
    const ReportLineEndScope lineEnd(options->crlf ? "\r\n" : "\n");
    const std::size_t threads = ThreadsFor(*options, anyFolder);
    if (threads == 1) {
        ReportOnOneThread(*options, paths, writer);
    } else {
        ReportOnThreads(*options, paths, threads, writer);
    }
    progress.Clear();
    return writer.Status();
}

#include "cli/cli.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <span>
#include <thread>
#include <string_view>

#include "cli/folder_tree.h"
#include "cli/progress_line.h"
#include "common/app_paths.h"
#include "common/number_format.h"
#include "common/supported_files.h"
#include "common/version.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "report/json_record.h"
#include "report/plain_text.h"
#include "report/report_run.h"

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
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || argument.empty() || argument[0] != '-' || argument == "-") {
            options.files.push_back(argument);
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument == "--crlf") {
            options.crlf = true;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "-r" || argument == "--recursive") {
            options.recursive = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--language") {
            if (i + 1 == arguments.size()) {
                error = "option --language needs a file";
                return std::nullopt;
            }
            options.language = arguments[++i];
        } else if (argument.rfind("--language=", 0) == 0) {
            options.language = argument.substr(11);
        } else if (argument.rfind("--threads=", 0) == 0) {
            const std::string_view number = std::string_view(argument).substr(10);
            std::size_t threads = 0;
            const auto [end, problem] =
                std::from_chars(number.data(), number.data() + number.size(), threads);
            if (problem != std::errc() || end != number.data() + number.size() || threads == 0) {
                error = "option --threads needs a number of at least 1";
                return std::nullopt;
            }
            options.maxThreads = threads;
        } else {
            error = "unknown option " + PlainText(argument);
            return std::nullopt;
        }
    }
    if (!options.help && !options.version && options.files.empty()) {
        error = "no file given";
        return std::nullopt;
    }
    return options;
}

// LF where the report has CR LF; in place, as the text only gets shorter.
void UseLfLineEnds(std::string& report) {
    using Chars = std::string::traits_type;
    char* const text = report.data();
    std::size_t kept = 0;
    std::size_t start = 0;
    for (std::size_t found = report.find("\r\n"); found != std::string::npos;
         found = report.find("\r\n", start)) {
        Chars::move(text + kept, text + start, found - start);
        kept += found - start;
        start = found + 1;
    }
    Chars::move(text + kept, text + start, report.size() - start);
    report.resize(kept + report.size() - start);
}

// Files are reported in blocks; within a block several threads make the reports, and they
// are written in the order given. One thread writes smaller blocks: the memory of a block's
// reports then serves the next block instead of new memory for every report.
constexpr std::size_t kBatchBlock = 1024;
constexpr std::size_t kOneThreadBlock = 32;
constexpr std::size_t kFilesPerThread = 16;
constexpr std::size_t kMaxThreads = 8;

// The threads that report `count` files.
std::size_t ThreadsFor(std::size_t count, const Options& options) {
    if (!kPictureInfoPerThread) return 1;
    return std::max<std::size_t>(
        1, std::min<std::size_t>({std::thread::hardware_concurrency(),
                                  options.maxThreads.value_or(kMaxThreads), kMaxThreads,
                                  count / kFilesPerThread}));
}

// The report of one file as the output wants it: the text with the output's line ends, or
// its JSON line. Run on the thread that made the report, whose PicInfo holds the record.
void MakeOutput(const std::string& file, const Options& options, ReportResult& report) {
    if (options.json) {
        report.text = JsonRecord(file, report, PicInfo) + (options.crlf ? "\r\n" : "\n");
    } else if (!options.crlf) {
        UseLfLineEnds(report.text);
    }
}

// The reports of `files`, their text already as the output wants it. The calling thread
// keeps `progress` up to date; `doneBefore` files were reported in earlier blocks.
void MakeReports(std::span<const std::string> files, const Options& options,
                 std::size_t doneBefore, ProgressLine& progress,
                 std::vector<ReportResult>& reports) {
    reports.assign(files.size(), ReportResult{});
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    auto work = [&](bool callingThread) {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            reports[i] = RunReport(files[i]);
            MakeOutput(files[i], options, reports[i]);
            const std::size_t count = ++done;
            if (callingThread) progress.Update(doneBefore + count);
        }
    };
    const std::size_t threads = ThreadsFor(files.size(), options);
    if (threads == 1) {
        work(true);
        return;
    }
    // Read once before the threads share them.
    ReportNumberSeparators();
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work, false);
    work(true);
    for (std::thread& helper : helpers) helper.join();
}

bool IsFolder(const std::string& path) {
    const auto attributes = platform::FileAttributes(path);
    return attributes && (*attributes & platform::kAttributeDirectory) != 0;
}

// The files to report, in order: the arguments, and with -r the photo files below each one
// that is a folder. A folder that cannot be read is named on standard error and fails the run.
std::vector<std::string> FilesToReport(const Options& options, TextSink& err, int& status) {
    std::vector<std::string> paths = platform::AbsolutePaths(options.files);
    if (!options.recursive) return paths;
    TreeFiles found;
    for (const std::string& path : paths) {
        if (IsFolder(path)) {
            CollectTreeFiles(path, HasSupportedExtension, found);
        } else {
            found.files.push_back(path);
        }
    }
    for (const UnreadableFolder& folder : found.unreadable) {
        err.Write("fotoskop-report: cannot read folder " + PlainText(folder.path) + ": " +
                  folder.reason + "\n");
        status = 1;
    }
    return std::move(found.files);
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
        LoadLanguageFile(*options->language);
    }

    const std::string_view separator = options->crlf ? "\r\n" : "\n";
    int status = 0;
    const std::vector<std::string> files = FilesToReport(*options, err, status);
    ProgressLine progress(err, files.size(), files.size() > 1 && err.IsTerminal());
    std::vector<ReportResult> reports;
    const std::size_t block =
        ThreadsFor(files.size(), *options) > 1 ? kBatchBlock : kOneThreadBlock;
    for (std::size_t first = 0; first < files.size(); first += block) {
        const std::size_t count = std::min(block, files.size() - first);
        MakeReports(std::span(files).subspan(first, count), *options, first, progress, reports);
        // On one terminal the reports must not run into the progress line.
        if (out.IsTerminal()) progress.Clear();
        for (std::size_t i = 0; i < count; ++i) {
            // JSON lines follow one another; reports are kept apart by an empty line.
            if (first + i > 0 && !options->json) out.Write(separator);
            out.Write(reports[i].text);
            if (reports[i].ending != ReportEnding::Complete) status = 1;
        }
        if (out.IsTerminal()) out.Flush();
    }
    progress.Clear();
    return status;
}

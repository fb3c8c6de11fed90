/*
 * Runs the strip tool from its arguments to an exit status. ParseArguments turns the arguments
 * into Options or an error text, and RunStripCli answers help and version before it looks at any
 * folder. It then makes the paths absolute, checks the output folder once and hands each file with
 * its target to WriteStrippedCopy. The path of a finished copy goes to `out`, every complaint to
 * `err`.
 */
#include "cli/strip_cli.h"

#include <optional>
#include <string_view>

#include "cli/command_line.h"
#include "common/file_helpers.h"
#include "common/version.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "report/plain_text.h"
#include "strip/strip_copy.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: fotoskop-strip [--all] --output DIR FILE...\n"
    "Writes a copy of each photo FILE (JPEG, HEIF, AVIF, PNG, WebP) into the folder DIR, under\n"
    "the same name, without the place where it was taken: the GPS data and the XMP GPS\n"
    "properties are removed, everything else stays as it is. The photos are only read.\n"
    "\n"
    "  --all         remove all metadata but the orientation and the colour space: maker,\n"
    "                model, dates, serial numbers, maker notes, thumbnail, XMP, IPTC, comments\n"
    "  --output DIR  the folder for the copies; a file there is never replaced\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Exit status: 0 when every file was copied, 1 when any was not, 2 for a usage error.\n";

struct Options {
    // `output` is optional so that an option never given can be told from one given;
    // ParseArguments lets Options without a folder through only for help or version.
    StripMode mode = StripMode::Location;
    std::optional<std::string> output;
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

// Gives nullopt with `error` filled at the first bad option. The file names gather in
// `options.files` while NextOption steps through the arguments.
std::optional<Options> ParseArguments(const std::vector<std::string>& arguments,
                                      std::string& error) {
    Options options;
    CommandLine line(arguments);
    while (const std::optional<std::string_view> option = line.NextOption(options.files)) {
        if (*option == "--all") {
            options.mode = StripMode::AllMetadata;
        } else if (*option == "--help" || *option == "-h") {
            options.help = true;
        } else if (*option == "--version") {
            options.version = true;
        } else if (line.TakesValue("--output", "-o", options.output)) {
            // TakesValue has recognised the option here, yet left no value behind: the option came
            // without its folder.
            if (!options.output) {
                error = "option --output needs a folder";
                return std::nullopt;
            }
        } else {
            error = line.UnknownOption();
            return std::nullopt;
        }
    }
    // Help and version need neither folder nor file, so they leave before those checks. An unknown
    // option met in the loop above is still an error, even beside --help.
    if (options.help || options.version) return options;
    if (!options.output || options.output->empty()) {
        error = "no output folder given (--output DIR)";
        return std::nullopt;
    }
    if (options.files.empty()) {
        error = "no file given";
        return std::nullopt;
    }
    return options;
}

// A path whose attributes cannot be had counts as no folder, just as a plain file does.
bool IsFolder(const std::string& path) {
    const auto attributes = platform::FileAttributes(path);
    return attributes && (*attributes & platform::kAttributeDirectory) != 0;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    // A folder such as "/" already ends in the separator: "/" and "a.jpg" give "/a.jpg", not
    // "//a.jpg".
    if (!folder.empty() && folder.back() == platform::kPathSeparator) return folder + name;
    return folder + platform::kPathSeparator + name;
}

}  // namespace

int RunStripCli(const std::vector<std::string>& arguments, TextSink& out, TextSink& err,
                CopyWriter& writer) {
    std::string error;
    const std::optional<Options> options = ParseArguments(arguments, error);
    if (!options) {
        err.Write("fotoskop-strip: " + error + "\n");
        err.Write(kUsage);
        return 2;
    }
    if (options->help) {
        out.Write(kUsage);
        return 0;
    }
    if (options->version) {
        out.Write("fotoskop-strip " FOTOSKOP_VERSION_TEXT "\n");
        return 0;
    }
    const std::string folder = platform::AbsolutePaths({*options->output}).front();
    if (!IsFolder(folder)) {
        err.Write("fotoskop-strip: " + PlainText(*options->output) + ": no such folder\n");
        return 2;
    }

    // A file that fails sets the status to 1 and the loop goes on; a later success does not set it
    // back.
    int status = 0;
    // FileNameOf finds no name in a path without a separator, so a bare "a.jpg" has to be made
    // absolute first. The loop also relies on one result for each argument, in the same order,
    // since `i` indexes both lists.
    const std::vector<std::string> files = platform::AbsolutePaths(options->files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string target = InFolder(folder, FileNameOf(files[i]));
        const StripResult result = WriteStrippedCopy(files[i], target, options->mode, writer);
        if (result.outcome == StripOutcome::Copied) {
            out.Write(PlainText(target) + "\n");
        } else {
            // Names the file as the user typed it, not by its absolute path.
            err.Write("fotoskop-strip: " + PlainText(options->files[i]) + ": " + result.reason +
                      "\n");
            status = 1;
        }
    }
    return status;
}

/*
 * Starts the program: the platform's entry point passes its raw arguments to RunTool, which calls
 * RunCli through RunReportCli.
 */
#include "cli/cli.h"
#include "cli/program_entry.h"

namespace {

int RunReportCli(const std::vector<std::string>& arguments, TextSink& out, TextSink& err) {
    return RunCli(arguments, out, err);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return RunTool(RunReportCli, argc, argv); }
#else
int main(int argc, char** argv) { return RunTool(RunReportCli, argc, argv); }
#endif

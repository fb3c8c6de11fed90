/*
 * Hands the strip tool to RunTool from the entry point that the platform calls: wmain on Windows,
 * main elsewhere.
 */
#include "cli/program_entry.h"
#include "cli/strip_cli.h"

namespace {

// Drops the `writer` parameter, whose default argument would not carry over to a function pointer.
int RunStripTool(const std::vector<std::string>& arguments, TextSink& out, TextSink& err) {
    return RunStripCli(arguments, out, err);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return RunTool(RunStripTool, argc, argv); }
#else
int main(int argc, char** argv) { return RunTool(RunStripTool, argc, argv); }
#endif

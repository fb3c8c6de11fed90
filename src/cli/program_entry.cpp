#include "cli/program_entry.h"

#include <clocale>

#include "cli/console_output.h"

#ifdef _WIN32
#include "platform/win32/wide_text.h"

int RunTool(ToolRun run, int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(platform::WideToUtf8(argv[i]));
#else
#include <malloc.h>

int RunTool(ToolRun run, int argc, char** argv) {
    // Each thread's heap grows by a megabyte at a time: grown page by page, the heaps of a
    // run's reporting threads made them wait for each other in the kernel.
    mallopt(M_TOP_PAD, 1 << 20);
    // Only the numbers follow the locale: loading its other categories costs start-up time.
    std::setlocale(LC_NUMERIC, "");
    std::vector<std::string> arguments(argv + 1, argv + argc);
#endif
    ConsoleOutput out(ConsoleOutput::Stream::Output);
    ConsoleOutput err(ConsoleOutput::Stream::Error);
    return run(arguments, out, err);
}

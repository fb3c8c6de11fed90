#include "cli/program_entry.h"

#include "cli/console_output.h"

#ifdef _WIN32
#include "platform/win32/wide_text.h"
#else
#include <malloc.h>
#include <pthread.h>

#include <cstddef>

#include "platform/platform.h"
#endif

#ifdef _WIN32
int RunTool(ToolRun run, int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(platform::WideToUtf8(argv[i]));
#else
namespace {

// How the C library serves the reporting threads of a run.
void PrepareThreads() {
    // Each thread's heap grows by a megabyte at a time: grown page by page, the heaps of a
    // run's reporting threads made them wait for each other in the kernel.
    mallopt(M_TOP_PAD, 1 << 20);
    // Threads get stacks of 2 MiB, as the Windows program's threads have; the reports need a
    // small part of that. With stacks of 8 MiB the threads of a run outgrow the C library's
    // cache of stacks, and each one that ends costs an unmapping that all cores must see.
    pthread_attr_t threads;
    if (pthread_attr_init(&threads) == 0) {
        pthread_attr_setstacksize(&threads, std::size_t{2} << 20);
        pthread_setattr_default_np(&threads);
        pthread_attr_destroy(&threads);
    }
}

}  // namespace

int RunTool(ToolRun run, int argc, char** argv) {
    PrepareThreads();
    // Only the numbers follow the locale: loading its other categories costs start-up time.
    platform::UseEnvironmentNumberLocale();
    std::vector<std::string> arguments(argv + 1, argv + argc);
#endif
    ConsoleOutput out(ConsoleOutput::Stream::Output);
    ConsoleOutput err(ConsoleOutput::Stream::Error);
    return run(arguments, out, err);
}

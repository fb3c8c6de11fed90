#include "styles/restart.h"

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/command_line.h"
#include "platform/win32/wide_text.h"

bool StartNewInstance() {
    // By the full path: a bare name would be searched for and could start another program.
    // The arguments go on as they came, so that a file the program was started with is shown.
    const std::wstring path = platform::Utf8ToWide(platform::ExecutablePath());
    std::wstring commandLine =
        platform::QuotedArgument(path) + platform::QuotedArguments(platform::ProgramArguments());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

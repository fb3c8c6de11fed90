#include "styles/restart.h"

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/wide_text.h"

bool StartNewInstance() {
    // By the full path: a bare name would be searched for and could start another program.
    const std::wstring path = platform::Utf8ToWide(platform::ExecutablePath());
    std::wstring commandLine = L"\"" + path + L"\"";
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

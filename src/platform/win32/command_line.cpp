#include "platform/win32/command_line.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

std::vector<std::wstring> ProgramArguments() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) return {};
    std::vector<std::wstring> arguments;
    for (int i = 1; i < count; ++i) arguments.emplace_back(words[i]);
    LocalFree(words);
    return arguments;
}

std::wstring QuotedArgument(std::wstring_view argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote: there they are doubled, and the
        // quote gets one of its own.
        const std::size_t copies = c == L'"' ? 2 * backslashes + 1 : backslashes;
        quoted.append(copies, L'\\');
        quoted += c;
        backslashes = 0;
    }
    // Before the closing quote as well.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring QuotedArguments(const std::vector<std::wstring>& arguments) {
    std::wstring line;
    for (const std::wstring& argument : arguments) line += L" " + QuotedArgument(argument);
    return line;
}

}  // namespace platform

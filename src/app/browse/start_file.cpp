#include "app/browse/start_file.h"

#include "common/file_helpers.h"
#include "platform/paths.h"
#include "platform/win32/wide_text.h"

namespace {

// A word such as "/dde" or "-x": a leading slash or dash, and no further separator or dot.
bool IsOption(const std::wstring& argument) {
    return (argument.front() == L'/' || argument.front() == L'-') &&
           argument.find_first_of(L"/\\.:", 1) == std::wstring::npos;
}

}  // namespace

std::optional<std::string> FileToOpenAtStart(const std::vector<std::wstring>& arguments) {
    std::optional<std::string> missing;
    for (const std::wstring& argument : arguments) {
        if (argument.empty() || IsOption(argument)) continue;
        const std::string path = platform::AbsolutePaths({platform::WideToUtf8(argument)}).front();
        if (FileExists(path)) return path;
        if (!missing) missing = path;
    }
    return missing;
}

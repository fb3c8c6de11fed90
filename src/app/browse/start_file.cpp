#include "app/browse/start_file.h"

#include "common/file_helpers.h"
#include "platform/paths.h"
#include "platform/win32/wide_text.h"

std::optional<std::string> FileToOpenAtStart(const std::vector<std::wstring>& arguments) {
    for (const std::wstring& argument : arguments) {
        if (argument.empty()) continue;
        const std::string path = platform::AbsolutePaths({platform::WideToUtf8(argument)}).front();
        if (FileExists(path)) return path;
    }
    return std::nullopt;
}

/*
 * Derives the program's folder and bare name from the executable path the platform reports.
 */
#include "common/app_paths.h"

#include "common/file_helpers.h"
#include "platform/platform.h"

std::string AppDir;

std::string ExecutableDir() {
    std::string folder = platform::ExecutablePath();
    const std::size_t separator = folder.rfind(platform::kPathSeparator);
    if (separator == std::string::npos) return {};
    // Cutting "/tool" at its separator leaves an empty text, and the separator added below makes
    // it "/" again.
    folder.resize(separator);
    while (!folder.empty() && folder.back() == platform::kPathSeparator) folder.pop_back();
    return folder + platform::kPathSeparator;
}

std::string ExecutableBaseName() {
    std::string name = FileNameOf(platform::ExecutablePath());
    const std::size_t dot = name.rfind('.');
    // A dot in first place is kept, as it starts the name rather than an extension.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

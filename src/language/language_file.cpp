#include "language/language_file.h"

#include "common/app_paths.h"
#include "common/text_helpers.h"
#include "platform/platform.h"

namespace {

constexpr char kLineEnd = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kCommentMarks = ";#*'";

// The only place where a language file's bytes become text.
std::string DecodeLanguageBytes(std::string_view bytes) {
    return platform::DecodeCodePage(bytes, platform::kAnsiCodePage);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(kLineEnd, start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (start < text.size() && text[start] == kLineFeed) ++start;
    }
    return lines;
}

}  // namespace

std::string LanguageFolder() {
    return AppDir + "Language" + platform::kPathSeparator;
}

LanguageFileLines ReadLanguageFile(const std::string& path) {
    LanguageFileLines result;
    std::string bytes;
    result.complete = platform::ReadWholeFile(path, bytes);
    if (!result.complete) {
        // The line the failure cut off was never read.
        const std::size_t lastEnd = bytes.rfind(kLineEnd);
        bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    result.lines = SplitLines(DecodeLanguageBytes(bytes));
    return result;
}

std::optional<LanguageFileEntry> ParseLanguageLine(std::string_view line) {
    line = TrimLeadingSpaces(line);
    if (line.empty() || kCommentMarks.find(line.front()) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return LanguageFileEntry{line.substr(0, equals), line.substr(equals + 1)};
}

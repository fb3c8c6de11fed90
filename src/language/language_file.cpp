#include "language/language_file.h"

#include "common/app_paths.h"
#include "common/text_helpers.h"
#include "language/language_charset.h"
#include "platform/platform.h"

namespace {

constexpr char kLineEnd = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kCommentMarks = ";#*'";
constexpr std::string_view kCharsetKey = "charset";

// Line ends and keys are ASCII, and in every code page a language file may use a CR byte is
// a CR (no double-byte character has it as its second byte): lines and the Charset entry are
// found on the raw bytes.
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

// The code page the file names with its Charset entry, read as the text table would keep it:
// the first line with that key wins.
unsigned LanguageCodePage(const std::vector<std::string>& rawLines) {
    for (const std::string& line : rawLines) {
        const auto entry = ParseLanguageLine(line);
        if (entry && LowerCase(TrimSpaces(entry->key)) == kCharsetKey) {
            return CodePageOfCharset(CharsetNumber(entry->value));
        }
    }
    return platform::kAnsiCodePage;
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
    result.lines = SplitLines(bytes);
    // The only place where a language file's bytes become text.
    const unsigned codePage = LanguageCodePage(result.lines);
    for (std::string& line : result.lines) line = platform::DecodeCodePage(line, codePage);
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

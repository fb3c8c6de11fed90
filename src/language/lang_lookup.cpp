#include <span>
#include <string>

#include "common/text_helpers.h"
#include "language/lang_table.h"

namespace {

constexpr std::string_view kEmptyTextValue = "$$";

// The table's text for the key, or the default when the table has no non-empty one.
std::string_view TextFor(std::string_view key, std::string_view defaultText) {
    if (LangTable.empty()) return defaultText;
    const auto found = LangTable.find(LowerCase(key));
    if (found == LangTable.end() || found->second.empty()) return defaultText;
    return found->second;
}

std::string TextWithPieces(std::string_view key, std::string_view defaultText,
                           std::span<const std::string_view> pieces) {
    const std::string_view text = TextFor(key, defaultText);
    if (text == kEmptyTextValue) return {};
    std::string result(text);
    // Each pass scans the whole text the previous pass left, so a piece may fill a later
    // placeholder.
    for (std::size_t number = 1; number <= pieces.size(); ++number) {
        const std::string placeholder = "$s" + std::to_string(number) + "$";
        if (result.find(placeholder) != std::string::npos) {
            result = ReplaceAll(result, placeholder, pieces[number - 1]);
        }
    }
    return result;
}

}  // namespace

std::string GetLangText(std::string_view key, std::string_view defaultText,
                        std::string_view arguments) {
    if (arguments.empty()) return TextWithPieces(key, defaultText, {});
    const std::vector<std::string> pieces = SplitText(arguments, '\0');
    const std::vector<std::string_view> views(pieces.begin(), pieces.end());
    return TextWithPieces(key, defaultText, views);
}

std::string GetLangTextWith(std::string_view key, std::string_view defaultText,
                            std::initializer_list<std::string_view> pieces) {
    return TextWithPieces(key, defaultText, std::span(pieces.begin(), pieces.size()));
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
    // An empty pattern would match at every position: there is nothing to replace.
    if (pattern.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // Scanning the original text means inserted replacements are never scanned again.
    for (std::size_t found = text.find(pattern); found != std::string_view::npos;
         found = text.find(pattern, start)) {
        result.append(text.substr(start, found - start));
        result.append(replacement);
        start = found + pattern.size();
    }
    result.append(text.substr(start));
    return result;
}

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "common/text_helpers.h"
#include "language/lang_table.h"

namespace {

constexpr std::string_view kEmptyTextValue = "$$";

// The table's entry for the key in any letter case. The program's keys are short: they are
// lower-cased on the stack, as a report looks up some seventy.
auto FindKey(std::string_view key) {
    std::array<char, 64> room;
    std::string spill;
    return LangTable.find(LowerCaseIn(key, room, spill));
}

// The table's text for the key, or the default when the table has no non-empty one.
std::string_view TextInTable(std::string_view key, std::string_view defaultText) {
    const auto found = FindKey(key);
    if (found == LangTable.end() || found->second.empty()) return defaultText;
    return found->second;
}

// Without a language file the default comes at once, without the key's lookup.
inline std::string_view TextFor(std::string_view key, std::string_view defaultText) {
    return LangTable.empty() ? defaultText : TextInTable(key, defaultText);
}

// The placeholder "$s<number>$" that starts at text[at], or 0 when none starts there. A
// number with a leading zero is no placeholder of any piece; one of more than nine digits
// is left to the passes.
std::size_t PlaceholderNumber(std::string_view text, std::size_t at, std::size_t& length) {
    if (at + 1 >= text.size() || text[at + 1] != 's') return 0;
    std::size_t i = at + 2;
    std::size_t number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - at < 11) {
        number = number * 10 + static_cast<std::size_t>(text[i] - '0');
        ++i;
    }
    if (i == at + 2 || text[at + 2] == '0' || i >= text.size() || text[i] != '$') return 0;
    length = i + 1 - at;
    return number;
}

// True when the pattern stands at text[at]: told character by character, as the patterns are
// as short as a placeholder.
bool PatternAt(std::string_view text, std::size_t at, std::string_view pattern) {
    if (text.size() - at < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (text[at + i] != pattern[i]) return false;
    }
    return true;
}

// Appends the text with every occurrence of the (non-empty) pattern replaced, scanning only
// the text. Found by its first character and then compared: most of a report's texts hold a
// single "$", and the rest of them is appended at once.
void AppendReplaced(std::string& out, std::string_view text, std::string_view pattern,
                    std::string_view replacement) {
    std::size_t start = 0;
    for (std::size_t at = text.find(pattern.front()); at != std::string_view::npos;
         at = text.find(pattern.front(), at + 1)) {
        if (!PatternAt(text, at, pattern)) continue;
        out.append(text.data() + start, at - start);
        out.append(replacement);
        start = at + pattern.size();
        if (start >= text.size()) return;
        at = start - 1;
    }
    out.append(text.data() + start, text.size() - start);
}

// Appends the text with its placeholders filled in one scan from the left. That gives what
// the passes give when no piece holds a "$" and every "$" of the text belongs to a
// placeholder that no "s" follows, so that no pass can meet a "$" it did not write itself.
// Otherwise nothing is appended and the result is false.
bool AppendInOneScan(std::string& out, std::string_view text,
                     std::span<const std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        if (piece.find('$') != std::string_view::npos) return false;
    }
    const std::size_t mark = out.size();
    std::size_t start = 0;
    for (std::size_t at = text.find('$'); at != std::string_view::npos;) {
        std::size_t length = 0;
        const std::size_t number = PlaceholderNumber(text, at, length);
        const std::size_t after = at + length;
        if (number == 0 || (after < text.size() && text[after] == 's')) {
            out.resize(mark);
            return false;
        }
        out.append(text.substr(start, at - start));
        out.append(number <= pieces.size() ? pieces[number - 1] : text.substr(at, length));
        start = after;
        at = text.find('$', start);
    }
    out.append(text.substr(start));
    return true;
}

// Each pass scans the whole text the previous pass left, so a piece may fill a later
// placeholder. Rarely needed: kept out of AppendLangText, which then needs no room for texts.
[[gnu::noinline]] void AppendInPasses(std::string& out, std::string_view text,
                    std::span<const std::string_view> pieces) {
    std::string result(text);
    for (std::size_t number = 1; number <= pieces.size(); ++number) {
        const std::string placeholder = "$s" + std::to_string(number) + "$";
        if (result.find(placeholder) != std::string::npos) {
            result = ReplaceAll(result, placeholder, pieces[number - 1]);
        }
    }
    out.append(result);
}

}  // namespace

void AppendLangText(std::string& out, std::string_view key, std::string_view defaultText,
                    std::span<const std::string_view> pieces) {
    if (pieces.size() == 1) {
        AppendLangTextWith(out, key, defaultText, pieces.front());
        return;
    }
    const std::string_view text = TextFor(key, defaultText);
    if (text == kEmptyTextValue) return;
    // No piece: the text as it stands.
    if (pieces.empty()) {
        out.append(text);
    } else if (!AppendInOneScan(out, text, pieces)) {
        AppendInPasses(out, text, pieces);
    }
}

void AppendLangTextWith(std::string& out, std::string_view key, std::string_view defaultText,
                        std::string_view piece) {
    const std::string_view text = TextFor(key, defaultText);
    if (text == kEmptyTextValue) return;
    // One piece: the passes come to a single one, which never meets its own piece.
    AppendReplaced(out, text, "$s1$", piece);
}

std::string GetLangText(std::string_view key, std::string_view defaultText,
                        std::string_view arguments) {
    std::string text;
    if (arguments.empty()) {
        AppendLangText(text, key, defaultText, {});
        return text;
    }
    const std::vector<std::string> pieces = SplitText(arguments, '\0');
    const std::vector<std::string_view> views(pieces.begin(), pieces.end());
    AppendLangText(text, key, defaultText, views);
    return text;
}

std::string GetLangTextWith(std::string_view key, std::string_view defaultText,
                            std::initializer_list<std::string_view> pieces) {
    std::string text;
    AppendLangText(text, key, defaultText, std::span(pieces.begin(), pieces.size()));
    return text;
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
    result.reserve(text.size() + replacement.size());
    // Scanning the original text means inserted replacements are never scanned again.
    AppendReplaced(result, text, pattern, replacement);
    return result;
}

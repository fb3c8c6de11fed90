// The active language's texts and the lookup behind every text the user sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Hashes a text and a view of one alike, so that a key is looked up without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// Keys are stored lower-cased and trimmed; the first line with a key wins.
extern std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> LangTable;

// The language file that `name` stands for: the file it names, else the one of that name in
// the Language folder beside the program; nothing when there is neither.
std::optional<std::string> LanguageFilePath(const std::string& name);

// Empties the table and fills it from the language file that `name` stands for, if any; the
// number of entries afterwards. Entries too many for the memory leave the table empty.
std::int32_t LoadLanguageFile(const std::string& name);

// The text for `key`, or `defaultText` when the table has no non-empty value for it; "$$"
// gives the empty text. `arguments` holds the values for $s1$, $s2$, ... joined by NULs.
std::string GetLangText(std::string_view key, std::string_view defaultText,
                        std::string_view arguments = {});

// As GetLangText, with the placeholder values given one by one, so that a single empty
// value still replaces $s1$.
std::string GetLangTextWith(std::string_view key, std::string_view defaultText,
                            std::initializer_list<std::string_view> pieces);

// Appends what GetLangTextWith gives to `out`, without a text of its own in between.
void AppendLangText(std::string& out, std::string_view key, std::string_view defaultText,
                    std::span<const std::string_view> pieces);

// AppendLangText with the one piece that most report lines have.
void AppendLangTextWith(std::string& out, std::string_view key, std::string_view defaultText,
                        std::string_view piece);

// The parts of `text` between separators, empty parts included; an empty text gives one
// empty piece.
std::vector<std::string> SplitText(std::string_view text, char separator);

// `text` with every occurrence of `pattern` replaced; inserted text is not scanned again.
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

#include "language/lang_table.h"

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "language/language_file.h"

std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> LangTable;

std::int32_t LoadLanguageFile(const std::string& name) {
    const std::string path = FileExists(name) ? name : LanguageFolder() + name;
    LangTable.clear();
    if (!FileExists(path)) return 0;
    for (const std::string& line : ReadLanguageFile(path).lines) {
        if (const auto entry = ParseLanguageLine(line)) {
            // try_emplace leaves a key already present alone: the first line wins.
            LangTable.try_emplace(LowerCase(TrimSpaces(entry->key)), entry->value);
        }
    }
    return static_cast<std::int32_t>(LangTable.size());
}

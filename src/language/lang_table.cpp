#include "language/lang_table.h"

#include <new>

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "language/language_file.h"

std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> LangTable;

std::optional<std::string> LanguageFilePath(const std::string& name) {
    if (FileExists(name)) return name;
    std::string inFolder = LanguageFolder() + name;
    if (FileExists(inFolder)) return inFolder;
    return std::nullopt;
}

std::int32_t LoadLanguageFile(const std::string& name) {
    const std::optional<std::string> path = LanguageFilePath(name);
    LangTable.clear();
    if (!path) return 0;
    try {
        ReadLanguageEntries(*path, [](const LanguageFileEntry& entry) {
            // try_emplace leaves a key already present alone: the first line wins.
            LangTable.try_emplace(LowerCase(TrimSpaces(entry.key)), entry.value);
            return true;
        });
    } catch (const std::bad_alloc&) {
        // A file whose entries do not fit in memory gives the built-in texts, and the memory
        // back for the rest of the program.
        decltype(LangTable)().swap(LangTable);
    }
    return static_cast<std::int32_t>(LangTable.size());
}

// The installed languages: the language files of the Language folder in menu order, and the
// display name of each.
#pragma once

#include <string>
#include <vector>

// One item of the language menu. Entry 0 stands for the built-in German texts and has both
// fields empty.
struct LanguageEntry {
    std::string FileName;     // the bare file name as the folder listing gives it
    std::string DisplayName;  // the menu caption, from GetLanguageName
};

extern std::vector<LanguageEntry> LanguageList;

// The names of the language files in `folder`: "*.lng" with letter case ignored, hidden and
// system files left out, sorted as the user's locale orders text with letter case ignored.
std::vector<std::string> LanguageCatalogue(const std::string& folder);

// Sets LanguageList to entry 0 and one entry per file of the language folder's catalogue.
void FillLanguageList();

// The display name of a language file: the value of its first "Language|Language" line (key
// not trimmed, letter case ignored) within the file's first 64 KiB, else its file name without
// the last four characters, else "unknown language"; empty when the file cannot be read that
// far. A path that is no existing file is taken as a name in the language folder.
std::string GetLanguageName(const std::string& path);

// Which items of the language menu carry a check mark once the menu is filled, one flag per
// entry of `list`: the entry whose FileName equals `language` with letter case ignored, and
// entry 0 when the language folder holds no file of that name.
std::vector<bool> CheckedLanguageItems(const std::vector<LanguageEntry>& list,
                                       const std::string& language);

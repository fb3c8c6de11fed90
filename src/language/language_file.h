// Reading language files: the line reading and line rules that the text table and the
// language menu share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder of the language files: AppDir + "Language" + one path separator.
std::string LanguageFolder();

// The lines of a language file as text. A line ends at CR LF or a lone CR; a lone LF is an
// ordinary character of its line; the last line needs no line end.
struct LanguageFileLines {
    std::vector<std::string> lines;
    // False when the file could not be read to its end; `lines` then holds the lines read
    // before the failure.
    bool complete = false;
};

LanguageFileLines ReadLanguageFile(const std::string& path);

// The two sides of the first "=" of an entry line; the key is not trimmed.
struct LanguageFileEntry {
    std::string_view key;
    std::string_view value;
};

// The entry a line holds once its leading spaces are removed; nothing for an empty line, a
// comment line (";", "#", "*" or "'" first) or a line without "=".
std::optional<LanguageFileEntry> ParseLanguageLine(std::string_view line);

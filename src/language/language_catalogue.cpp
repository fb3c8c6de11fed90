#include "language/language_catalogue.h"

#include <algorithm>

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "language/language_file.h"
#include "platform/folders.h"

std::vector<LanguageEntry> LanguageList;

namespace {

constexpr std::string_view kCataloguePattern = "*.lng";
constexpr std::string_view kNameKey = "language|language";
constexpr std::string_view kUnknownLanguage = "unknown language";
constexpr std::size_t kEndingLength = 4;  // ".lng"

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The name without its last four characters (not bytes: the name is UTF-8); nothing when it
// is not longer than that.
std::string WithoutEnding(const std::string& name) {
    std::size_t end = name.size();
    for (std::size_t count = 0; count < kEndingLength; ++count) {
        if (end == 0) return {};
        --end;
        while (end > 0 && IsUtf8Continuation(name[end])) --end;
    }
    return name.substr(0, end);
}

}  // namespace

std::vector<std::string> LanguageCatalogue(const std::string& folder) {
    std::vector<std::string> names = platform::ListFolderFiles(folder, kCataloguePattern);
    // Names that sort alike (a.lng and A.lng on a case-sensitive file system) keep one
    // fixed order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = platform::CompareTextIgnoringCase(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

void FillLanguageList() {
    const std::string folder = LanguageFolder();
    LanguageList.assign(1, LanguageEntry{});
    for (const std::string& name : LanguageCatalogue(folder)) {
        LanguageList.push_back({name, GetLanguageName(folder + name)});
    }
}

std::string GetLanguageName(const std::string& path) {
    const std::string filePath = FileExists(path) ? path : LanguageFolder() + path;
    const LanguageFileLines read = ReadLanguageFile(filePath);
    for (const std::string& line : read.lines) {
        const auto entry = ParseLanguageLine(line);
        // Unlike the text table, the probe does not trim the key.
        if (entry && LowerCase(entry->key) == kNameKey) return std::string(entry->value);
    }
    if (!read.complete) return {};
    const std::string name = WithoutEnding(FileNameOf(filePath));
    return name.empty() ? std::string(kUnknownLanguage) : name;
}

std::vector<bool> CheckedLanguageItems(const std::vector<LanguageEntry>& list,
                                       const std::string& language) {
    std::vector<bool> checked(list.size(), false);
    const std::string lowerLanguage = LowerCase(language);
    for (std::size_t i = 1; i < list.size(); ++i) {
        checked[i] = LowerCase(list[i].FileName) == lowerLanguage;
    }
    if (!checked.empty()) checked[0] = !FileExists(LanguageFolder() + language);
    return checked;
}

#include "language/language_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "language/language_file.h"
#include "platform/folders.h"
#include "platform/utf8.h"

std::vector<LanguageEntry> LanguageList;

namespace {

constexpr std::string_view kCataloguePattern = "*.lng";
constexpr std::string_view kNameKey = "language|language";
constexpr std::string_view kUnknownLanguage = "unknown language";
constexpr std::size_t kEndingLength = 4;  // ".lng"
// The menu is filled at every start: a name line further into a file is not looked for.
constexpr std::uint64_t kNameProbeBytes = 64 * 1024;

// The name without its last four characters (not bytes: the name is UTF-8); nothing when it
// is not longer than that.
std::string WithoutEnding(const std::string& name) {
    std::size_t end = name.size();
    for (std::size_t count = 0; count < kEndingLength; ++count) {
        if (end == 0) return {};
        --end;
        while (end > 0 && platform::IsUtf8Continuation(name[end])) --end;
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
    std::optional<std::string> name;
    const LanguageFileEnd end = ReadLanguageEntries(
        filePath,
        [&name](const LanguageFileEntry& entry) {
            // Unlike the text table, the probe does not trim the key.
            if (LowerCase(entry.key) != kNameKey) return true;
            name = std::string(entry.value);
            return false;
        },
        kNameProbeBytes);
    if (name) return *name;
    if (end == LanguageFileEnd::Failed) return {};
    const std::string fileName = WithoutEnding(FileNameOf(filePath));
    return fileName.empty() ? std::string(kUnknownLanguage) : fileName;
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

/*
 * Keeps the list of recently opened files as numbered keys of one section in the settings file.
 * ReadRecentFiles and StoreRecentFiles are the two ends of that storage, while WithOpenedFile and
 * WithoutFile build changed copies and leave both the list they are given and the file alone. A
 * caller therefore has to store the new list itself, and CanStoreInSettings tells beforehand
 * whether a path survives the trip.
 */
#include "app/browse/recent_files.h"

#include <algorithm>

#include "app/settings/settings_file.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace {

constexpr char kSection[] = "Recent";

// Keys count from 1: index 0 is File1 and index 7 is File8.
std::string KeyOf(std::size_t index) { return "File" + std::to_string(index + 1); }

bool SameFile(const std::string& a, const std::string& b) {
    return platform::CompareTextIgnoringCase(a, b) == 0;
}

}  // namespace

std::vector<std::string> ReadRecentFiles(const std::string& iniPath) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        const std::string path = ReadIni(iniPath, kSection, KeyOf(i), "");
        // A gap does not end the list; with different paths in File1 and File3 alone, two entries
        // come back.
        if (path.empty()) continue;
        if (std::none_of(files.begin(), files.end(),
                         [&](const std::string& file) { return SameFile(file, path); }))
            files.push_back(path);
    }
    return files;
}

void StoreRecentFiles(const std::string& iniPath, const std::vector<std::string>& files) {
    if (files.empty()) {
        platform::RemoveProfileSection(iniPath, kSection);
        return;
    }
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        if (i < files.size())
            WriteIni(iniPath, kSection, KeyOf(i), files[i]);
        else
            platform::RemoveProfileKey(iniPath, kSection, KeyOf(i));
    }
}

bool CanStoreInSettings(const std::string& path) {
    // A path too long for the value buffer would come back cut.
    if (path.size() >= kIniValueBufferSize) return false;
    // A character the code page lacks comes back as another one, so the comparison fails.
    return platform::DecodeCodePage(platform::EncodeCodePage(path)) == path;
}

std::vector<std::string> WithOpenedFile(const std::vector<std::string>& files,
                                        const std::string& path) {
    std::vector<std::string> list{path};
    for (const std::string& file : WithoutFile(files, path)) {
        if (list.size() == kRecentFileCount) break;
        list.push_back(file);
    }
    return list;
}

std::vector<std::string> WithoutFile(const std::vector<std::string>& files,
                                     const std::string& path) {
    std::vector<std::string> list;
    std::copy_if(files.begin(), files.end(), std::back_inserter(list),
                 [&](const std::string& file) { return !SameFile(file, path); });
    return list;
}

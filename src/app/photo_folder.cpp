#include "app/photo_folder.h"

#include <windows.h>
#include <shlwapi.h>

#include <algorithm>
#include <vector>

#include "common/file_helpers.h"
#include "common/supported_files.h"
#include "platform/folders.h"
#include "platform/win32/wide_text.h"

namespace {

// The shell's order by name. Names it counts as equal ("a01" and "a1", or two that differ in
// letter case only where the file system tells them apart) keep an order of their own, so
// that stepping reaches every one of them.
bool ComesBefore(const std::string& a, const std::string& b) {
    const int natural = StrCmpLogicalW(platform::Utf8ToWide(a).c_str(), platform::Utf8ToWide(b).c_str());
    if (natural != 0) return natural < 0;
    const int ignoringCase = platform::CompareTextIgnoringCase(a, b);
    if (ignoringCase != 0) return ignoringCase < 0;
    return a < b;
}

}  // namespace

std::optional<std::string> NeighbourPhoto(const std::string& shown, PhotoStep step) {
    const std::string shownName = FileNameOf(shown);
    const std::string folder = FolderOf(shown);
    std::vector<std::string> names = platform::ListFolderFiles(folder, "*");
    std::erase_if(names, [](const std::string& name) { return !HasSupportedExtension(name); });
    std::string current = shownName;
    // A path typed in other letter case names the same file; its place is that file's.
    if (std::find(names.begin(), names.end(), current) == names.end()) {
        const auto same = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
            return platform::CompareTextIgnoringCase(name, current) == 0;
        });
        if (same != names.end()) current = *same;
    }
    // The nearest name that comes after the current one in the direction of the step.
    const auto inStepOrder = [step](const std::string& a, const std::string& b) {
        return step == PhotoStep::Next ? ComesBefore(a, b) : ComesBefore(b, a);
    };
    const std::string* found = nullptr;
    for (const std::string& name : names) {
        if (inStepOrder(current, name) && (found == nullptr || inStepOrder(name, *found)))
            found = &name;
    }
    if (found == nullptr) return std::nullopt;
    return folder + *found;
}

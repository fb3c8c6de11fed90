#include "app/browse/photo_folder.h"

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
bool ComesBefore(const std::wstring& a, const std::wstring& b) {
    const int natural = StrCmpLogicalW(a.c_str(), b.c_str());
    if (natural != 0) return natural < 0;
    const int ignoringCase =
        platform::CompareTextIgnoringCase(platform::WideToUtf8(a), platform::WideToUtf8(b));
    if (ignoringCase != 0) return ignoringCase < 0;
    return a < b;
}

}  // namespace

std::optional<std::string> NeighbourPhoto(const std::string& shown, PhotoStep step) {
    const std::string folder = FolderOf(shown);
    // Wide once, for the many comparisons.
    std::vector<std::wstring> names;
    for (const std::string& name : platform::ListFolderFiles(folder, "*")) {
        if (HasSupportedExtension(name)) names.push_back(platform::Utf8ToWide(name));
    }
    std::wstring current = platform::Utf8ToWide(FileNameOf(shown));
    // A path typed in other letter case names the same file; its place is that file's.
    if (std::find(names.begin(), names.end(), current) == names.end()) {
        const std::string typed = FileNameOf(shown);
        const auto same = std::find_if(names.begin(), names.end(), [&](const std::wstring& name) {
            return platform::CompareTextIgnoringCase(platform::WideToUtf8(name), typed) == 0;
        });
        if (same != names.end()) current = *same;
    }
    // The nearest name that comes after the current one in the direction of the step.
    const auto inStepOrder = [step](const std::wstring& a, const std::wstring& b) {
        return step == PhotoStep::Next ? ComesBefore(a, b) : ComesBefore(b, a);
    };
    const std::wstring* found = nullptr;
    for (const std::wstring& name : names) {
        if (inStepOrder(current, name) && (found == nullptr || inStepOrder(name, *found)))
            found = &name;
    }
    if (found == nullptr) return std::nullopt;
    return folder + platform::WideToUtf8(*found);
}

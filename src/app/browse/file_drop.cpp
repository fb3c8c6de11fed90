/*
 * Turns a shell drop into UTF-8 paths with DroppedFiles and lets FileToOpen pick the one to show,
 * if any.
 */
#include "app/browse/file_drop.h"

#include "common/supported_files.h"
#include "platform/win32/wide_text.h"

std::vector<std::string> DroppedFiles(HDROP drop) {
    std::vector<std::string> files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        // An empty name ends the list: some systems count it as an entry of an empty drop.
        if (length == 0) break;
        // One character more than the name, because the call also writes the closing NUL.
        std::wstring name(length + 1, L'\0');
        // A copied length other than the announced one drops the whole list, not just this entry.
        if (DragQueryFileW(drop, i, name.data(), length + 1) != length) return {};
        name.resize(length);
        files.push_back(platform::WideToUtf8(name));
    }
    return files;
}

std::optional<std::string> FileToOpen(const std::vector<std::string>& files) {
    if (files.empty()) return std::nullopt;
    if (files.size() == 1 || HasSupportedExtension(files.front())) return files.front();
    return std::nullopt;
}

/*
 * Turns a SaveRequest into the record for GetSaveFileNameW and gives the chosen path back as
 * UTF-8.
 */
#include "app/browse/save_dialog.h"

#include <commdlg.h>

#include "platform/win32/wide_text.h"

namespace {
// Room for a long path; the dialog refuses a longer choice.
constexpr std::size_t kNameBufferSize = 4096;
}  // namespace

std::string ShowSaveDialog(const SaveRequest& request) {
    std::wstring fileName = platform::Utf8ToWide(request.fileName);
    // A proposal that does not fit with its closing NUL is left out, since the resize below would
    // cut it to a wrong name.
    if (fileName.size() >= kNameBufferSize) fileName.clear();
    fileName.resize(kNameBufferSize, L'\0');
    const std::wstring filter = platform::Utf8ToWide(request.filter);
    const std::wstring title = platform::Utf8ToWide(request.title);
    const std::wstring folder = platform::Utf8ToWide(request.folder);
    const std::wstring extension = platform::Utf8ToWide(request.extension);

    OPENFILENAMEW record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = request.owner;
    record.lpstrFilter = filter.c_str();
    record.nFilterIndex = 1;
    record.lpstrFile = fileName.data();
    record.nMaxFile = static_cast<DWORD>(kNameBufferSize);
    record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    record.lpstrTitle = title.c_str();
    record.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // OFN_NOCHANGEDIR keeps the current folder, against which relative paths are taken, as it was.
    record.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&record)) return {};
    // c_str() ends the text at the first NUL, so the unused rest of the buffer is not converted.
    return platform::WideToUtf8(fileName.c_str());
}

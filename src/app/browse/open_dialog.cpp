/*
 * Fills the record for GetOpenFileNameW from UTF-8 arguments, runs the dialog and gives the chosen
 * path back as UTF-8.
 */
#include "app/browse/open_dialog.h"

#include <commdlg.h>

#include "common/text_helpers.h"
#include "platform/win32/wide_text.h"

namespace {
constexpr DWORD kNameBufferSize = 2048;
}  // namespace

std::string ShowOpenDialog(HWND owner, HINSTANCE instance, const std::string& filter,
                           DWORD filterIndex, const std::string& initialDir,
                           const std::string& title, DWORD flags) {
    // Empty buffers: the dialog shows what the name box holds, and a name typed after blanks
    // would keep them.
    std::wstring fileName(kNameBufferSize, L'\0');
    std::wstring fileTitle(kNameBufferSize, L'\0');
    // The record holds only pointers, so these wide copies must live until the dialog has
    // returned.
    const std::wstring wideFilter = platform::Utf8ToWide(filter);
    const std::wstring wideInitialDir = platform::Utf8ToWide(initialDir);
    const std::wstring wideTitle = platform::Utf8ToWide(title);

    OPENFILENAMEW record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    record.hwndOwner = owner;
    record.hInstance = instance;
    record.lpstrFilter = wideFilter.c_str();
    record.nFilterIndex = filterIndex;
    record.lpstrFile = fileName.data();
    record.nMaxFile = kNameBufferSize;
    record.lpstrFileTitle = fileTitle.data();
    record.nMaxFileTitle = kNameBufferSize;
    // A null folder leaves the starting place to the system.
    record.lpstrInitialDir = wideInitialDir.empty() ? nullptr : wideInitialDir.c_str();
    record.lpstrTitle = wideTitle.c_str();
    record.Flags = flags;
    if (!GetOpenFileNameW(&record)) return {};
    // The whole buffer is converted, NULs included, so the text is cut at the first NUL; flags
    // that allow several files would leave only the part before it.
    return std::string(CutAtNul(platform::WideToUtf8(fileName)));
}

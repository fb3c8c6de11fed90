#include "app/browse/recent_menu.h"

#include "app/app_ids.h"
#include "app/browse/recent_files.h"
#include "app/windows/menu_items.h"
#include "common/file_helpers.h"
#include "platform/win32/wide_text.h"

namespace {

void InsertItem(const MenuPlace& place, UINT id, UINT type, const std::wstring& text) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_FTYPE | (type == MFT_SEPARATOR ? 0 : MIIM_STRING);
    item.fType = type;
    item.wID = id;
    item.dwTypeData = const_cast<wchar_t*>(text.c_str());
    InsertMenuItemW(place.menu, place.position, TRUE, &item);
}

void DeleteItem(HMENU bar, UINT id) {
    MenuPlace place{};
    if (FindMenuItem(bar, id, place)) DeleteMenu(place.menu, place.position, MF_BYPOSITION);
}

// The item text of entry `index` (from 0): its number as access key and the file's name, with
// every "&" of the name shown as itself.
std::wstring RecentItemText(std::size_t index, const std::string& path) {
    std::wstring text = L"&" + std::to_wstring(index + 1) + L" ";
    for (const wchar_t c : platform::Utf8ToWide(FileNameOf(path))) {
        if (c == L'&') text += L'&';
        text += c;
    }
    return text;
}

}  // namespace

void ShowRecentFiles(HMENU bar, const std::vector<std::string>& files) {
    for (UINT id = IDM_RECENT_FIRST; id < IDM_RECENT_FIRST + kRecentFileCount; ++id)
        DeleteItem(bar, id);
    DeleteItem(bar, IDM_RECENT_SEPARATOR);
    MenuPlace exit{};
    if (files.empty() || !FindMenuItem(bar, IDM_FILE_EXIT, exit)) return;
    // Each item goes in just above Exit, so the separator comes first and the items follow in
    // order above it.
    InsertItem(exit, IDM_RECENT_SEPARATOR, MFT_SEPARATOR, L"");
    for (std::size_t i = 0; i < files.size() && i < kRecentFileCount; ++i) {
        const MenuPlace place{exit.menu, exit.position + static_cast<UINT>(i)};
        InsertItem(place, IDM_RECENT_FIRST + static_cast<UINT>(i), MFT_STRING,
                   RecentItemText(i, files[i]));
    }
}

#include "app/windows/menu_items.h"

#include <cwctype>
#include <vector>

namespace {

// The keys between the letters and the number pad share their scan codes with keys of the
// number pad; the extended-key bit names them.
bool IsExtendedKey(UINT virtualKey) {
    return (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_INSERT ||
           virtualKey == VK_DELETE;
}

// The keyboard's own name of a key, in the form "Strg" or "Ctrl".
std::wstring KeyName(UINT virtualKey, const wchar_t* fallback) {
    wchar_t name[64] = {};
    LONG scanCode = static_cast<LONG>(MapVirtualKeyW(virtualKey, 0)) << 16;
    if (IsExtendedKey(virtualKey)) scanCode |= 1 << 24;
    if (GetKeyNameTextW(scanCode, name, 64) <= 0) return fallback;
    std::wstring text = name;
    for (std::size_t i = 1; i < text.size(); ++i) text[i] = static_cast<wchar_t>(std::towlower(text[i]));
    return text;
}

// The name of the key a shortcut ends in; empty when the keyboard has none for it.
std::wstring KeyText(WORD virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return std::wstring(1, static_cast<wchar_t>(virtualKey));
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24) return L"F" + std::to_wstring(virtualKey - VK_F1 + 1);
    return KeyName(virtualKey, L"");
}

}  // namespace

bool FindMenuItem(HMENU menu, UINT id, MenuPlace& place) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item)) continue;
        if (item.wID == id) {
            place = {menu, static_cast<UINT>(position)};
            return true;
        }
        if (item.hSubMenu && FindMenuItem(item.hSubMenu, id, place)) return true;
    }
    return false;
}

HMENU SubmenuOf(HMENU menu, UINT id) {
    MenuPlace place{};
    if (!FindMenuItem(menu, id, place)) return nullptr;
    return GetSubMenu(place.menu, static_cast<int>(place.position));
}

bool SetMenuItemText(HMENU menu, UINT id, const std::wstring& text) {
    MenuPlace place{};
    if (!FindMenuItem(menu, id, place)) return false;
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(text.c_str());
    return SetMenuItemInfoW(place.menu, place.position, TRUE, &item) != FALSE;
}

std::wstring ShortcutText(HACCEL accelerators, UINT id) {
    const int count = CopyAcceleratorTableW(accelerators, nullptr, 0);
    if (count <= 0) return {};
    std::vector<ACCEL> entries(static_cast<std::size_t>(count));
    CopyAcceleratorTableW(accelerators, entries.data(), count);
    for (const ACCEL& entry : entries) {
        if (entry.cmd != id || !(entry.fVirt & FVIRTKEY)) continue;
        const std::wstring key = KeyText(entry.key);
        if (key.empty()) return {};
        std::wstring text;
        if (entry.fVirt & FCONTROL) text += KeyName(VK_CONTROL, L"Ctrl") + L"+";
        if (entry.fVirt & FSHIFT) text += KeyName(VK_SHIFT, L"Shift") + L"+";
        if (entry.fVirt & FALT) text += KeyName(VK_MENU, L"Alt") + L"+";
        return text + key;
    }
    return {};
}

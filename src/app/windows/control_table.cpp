#include "app/windows/control_table.h"

#include <algorithm>

#include "app/windows/window_step.h"
#include "app/windows/window_text.h"
#include "language/lang_table.h"
#include "platform/win32/wide_text.h"

namespace {

struct ControlSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchControl(HWND control, LPARAM data) {
    auto& search = *reinterpret_cast<ControlSearch*>(data);
    if (GetDlgCtrlID(control) != search.id) return TRUE;
    search.found = control;
    return FALSE;
}

}  // namespace

void CreateControls(HWND window, std::span<const ControlRow> table, const ScreenScale& scale,
                    FontSet& fonts) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    for (const ControlRow& row : table) {
        RunStep([&] {
            const HWND parent = row.parent == kWindowItself ? window : FindControl(window, row.parent);
            if (parent == nullptr) return;
            const RECT place = scale.Place(row.place);
            const HWND control = CreateWindowExW(
                row.extendedStyle, row.className, platform::Utf8ToWide(row.caption).c_str(),
                WS_CHILD | WS_VISIBLE | row.style, place.left, place.top,
                place.right - place.left, place.bottom - place.top, parent,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
            if (control == nullptr || row.font == DesignFont::None) return;
            if (const HFONT font = fonts.Get(DesignLogFont(row.font)))
                SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        });
    }
}

HWND FindControl(HWND window, int id) {
    if (const HWND child = GetDlgItem(window, id)) return child;
    // Controls inside containers: every descendant is looked at.
    ControlSearch search{id, nullptr};
    EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

const ControlRow* FindControlRow(std::span<const ControlRow> table, int id) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [id](const ControlRow& row) { return row.id == id; });
    return found == table.end() ? nullptr : &*found;
}

void ApplyCaptions(HWND window, std::span<const ControlRow> table) {
    for (const ControlRow& row : table) {
        if (row.captionKey == nullptr) continue;
        RunStep([&] {
            SetWindowTextUtf8(FindControl(window, row.id),
                              GetLangText(row.captionKey, row.caption));
        });
    }
}

#include "app/windows/copy_saved_box.h"

#include "platform/win32/wide_text.h"

namespace {

// The caption of the box's first button while the box is made; the hook renames it when the
// box is activated for the first time.
thread_local const std::wstring* openCaption = nullptr;
thread_local HHOOK hook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && openCaption) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDOK, openCaption->c_str());
        SetDlgItemTextW(box, IDCANCEL, L"OK");
        openCaption = nullptr;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

bool ShowCopySavedBox(HWND owner, const std::string& text, const std::string& title,
                      const std::string& openLabel) {
    const std::wstring caption = platform::Utf8ToWide(openLabel);
    openCaption = &caption;
    hook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
    // OK, the second button, is the default and the answer of Escape.
    const int answer = MessageBoxW(owner, platform::Utf8ToWide(text).c_str(),
                                   platform::Utf8ToWide(title).c_str(),
                                   MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
    openCaption = nullptr;
    return answer == IDOK;
}

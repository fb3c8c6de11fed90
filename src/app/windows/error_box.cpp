#include "app/windows/error_box.h"

#include "platform/win32/wide_text.h"

void ShowErrorBox(HWND owner, const std::string& text, const std::string& title) {
    MessageBoxW(owner, platform::Utf8ToWide(text).c_str(), platform::Utf8ToWide(title).c_str(),
                MB_ICONERROR | MB_OK);
}

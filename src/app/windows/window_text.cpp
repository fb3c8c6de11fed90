#include "app/windows/window_text.h"

#include "platform/win32/wide_text.h"

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(),
                                                        static_cast<int>(text.size()))));
    return text;
}

void SetWindowTextUtf8(HWND window, std::string_view text) {
    SetWindowTextW(window, platform::Utf8ToWide(text).c_str());
}

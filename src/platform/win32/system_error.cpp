/*
 * Turns a system error code into readable UTF-8 text, or "error" and the number when no message is
 * found.
 */
#include "platform/win32/system_error.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace platform {

std::string SystemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // On failure the buffer stays null and the length is 0, which leads to the numbered text
    // below.
    std::wstring text(buffer != nullptr ? buffer : L"", length);
    if (buffer != nullptr) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(code) : WideToUtf8(text);
}

}  // namespace platform

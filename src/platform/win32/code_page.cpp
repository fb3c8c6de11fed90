/*
 * Converts between UTF-8 and a Windows code page, with UTF-16 as the step between. Both directions
 * choose the code page through SystemCodePage, then call the system twice: once to learn the size,
 * once to fill a buffer of that size. Empty, oversized or failing input gives an empty string.
 */
#include <windows.h>

#include <climits>

#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

UINT SystemCodePage(unsigned codePage) {
    // A code page the system does not have falls back to the ANSI one instead of failing.
    if (codePage == kAnsiCodePage || !IsValidCodePage(codePage)) return CP_ACP;
    return codePage;
}

}  // namespace

std::string DecodeCodePage(std::string_view bytes, unsigned codePage) {
    // The system call takes an int length, and a length of zero is an error to it.
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const UINT system = SystemCodePage(codePage);
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(system, 0, bytes.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(system, 0, bytes.data(), length, wide.data(), size);
    return WideToUtf8(wide);
}

std::string EncodeCodePage(std::string_view utf8, unsigned codePage) {
    const std::wstring wide = Utf8ToWide(utf8);
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const UINT system = SystemCodePage(codePage);
    // No best-fit mapping: a name written as a look-alike would name another file. The
    // Unicode code pages take neither flags nor a default character.
    const bool unicode = system == CP_UTF7 || system == CP_UTF8;
    const DWORD flags = unicode ? 0 : WC_NO_BEST_FIT_CHARS;
    // Characters the code page lacks become "?", whatever default character the page itself
    // defines.
    const char* replacement = unicode ? nullptr : "?";
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(system, flags, wide.data(), length, nullptr, 0,
                                         replacement, nullptr);
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(system, flags, wide.data(), length, bytes.data(), size, replacement,
                        nullptr);
    return bytes;
}

}  // namespace platform

#include <windows.h>

#include <climits>

#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/win32/wide_text.h"

namespace platform {

// The wide functions take a path in any folder; they keep a file without a byte-order mark in
// the ANSI code page, so the file is the same as the 8-bit functions would write.
std::string ReadProfileValue(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    if (bufferSize == 0 || bufferSize > INT_MAX) return {};
    std::wstring buffer(bufferSize, L'\0');
    const DWORD count = GetPrivateProfileStringW(
        Utf8ToWide(section).c_str(), Utf8ToWide(key).c_str(), Utf8ToWide(defaultValue).c_str(),
        buffer.data(), static_cast<DWORD>(bufferSize), Utf8ToWide(path).c_str());
    buffer.resize(count < bufferSize ? count : bufferSize - 1);
    return WideToUtf8(buffer);
}

bool WriteProfileValue(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return WritePrivateProfileStringW(Utf8ToWide(section).c_str(), Utf8ToWide(key).c_str(),
                                      Utf8ToWide(value).c_str(), Utf8ToWide(path).c_str()) == TRUE;
}

bool RemoveProfileKey(const std::string& path, std::string_view section, std::string_view key) {
    return WritePrivateProfileStringW(Utf8ToWide(section).c_str(), Utf8ToWide(key).c_str(),
                                      nullptr, Utf8ToWide(path).c_str()) == TRUE;
}

bool RemoveProfileSection(const std::string& path, std::string_view section) {
    return WritePrivateProfileStringW(Utf8ToWide(section).c_str(), nullptr, nullptr,
                                      Utf8ToWide(path).c_str()) == TRUE;
}

}  // namespace platform

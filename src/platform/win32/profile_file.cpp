#include <windows.h>

#include <climits>

#include "platform/platform.h"
#include "platform/profile.h"

namespace platform {

std::string ReadProfileValue(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    if (bufferSize == 0 || bufferSize > INT_MAX) return {};
    std::string buffer(bufferSize, '\0');
    const DWORD count = GetPrivateProfileStringA(
        EncodeCodePage(section).c_str(), EncodeCodePage(key).c_str(),
        EncodeCodePage(defaultValue).c_str(), buffer.data(), static_cast<DWORD>(bufferSize),
        EncodeCodePage(path).c_str());
    buffer.resize(count < bufferSize ? count : bufferSize - 1);
    return DecodeCodePage(buffer);
}

bool WriteProfileValue(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return WritePrivateProfileStringA(EncodeCodePage(section).c_str(), EncodeCodePage(key).c_str(),
                                      EncodeCodePage(value).c_str(),
                                      EncodeCodePage(path).c_str()) == TRUE;
}

}  // namespace platform

#include "app/windows/version_resource.h"

#include <windows.h>

#include <cwchar>
#include <vector>

#include "common/text_helpers.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace {

std::string StringValue(std::vector<char>& data, const std::wstring& block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
    if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0) return {};
    return platform::WideToUtf8(static_cast<const wchar_t*>(value));
}

}  // namespace

ProgramVersion ReadProgramVersion() {
    ProgramVersion version;
    const std::wstring path = platform::Utf8ToWide(platform::ExecutablePath());
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return version;
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return version;

    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        version.Major = HIWORD(fixed->dwFileVersionMS);
        version.Minor = LOWORD(fixed->dwFileVersionMS);
        version.Revision = HIWORD(fixed->dwFileVersionLS);
    }
    // The texts sit in the block of the resource's first language and code page.
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) &&
        length >= 2 * sizeof(WORD)) {
        const auto* translation = static_cast<const WORD*>(value);
        wchar_t block[9] = {};
        std::swprintf(block, 9, L"%04x%04x", translation[0], translation[1]);
        version.ProductName = StringValue(data, block, L"ProductName");
        version.FileDescription = StringValue(data, block, L"FileDescription");
        version.LegalCopyright = StringValue(data, block, L"LegalCopyright");
    }
    return version;
}

std::string VersionText(const ProgramVersion& version) {
    return DecimalText(version.Major) + "." + DecimalText(version.Minor) + "." +
           DecimalText(version.Revision);
}

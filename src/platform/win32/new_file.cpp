#include "platform/new_file.h"

#include <windows.h>

#include <atomic>

#include "platform/win32/wide_text.h"
#include "platform/win32/win_handles.h"

namespace platform {

namespace {

std::atomic<unsigned> nextTemporary{0};

std::wstring TemporaryName(const std::string& folder) {
    std::wstring name = Utf8ToWide(folder);
    if (!name.empty() && name.back() != L'\\' && name.back() != L'/') name += L'\\';
    return name + L".fotoskop-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(nextTemporary++) + L".tmp";
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD wanted = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The volume and index that name a file whatever path leads to it.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& information) {
    const HANDLE opened = CreateFileW(Utf8ToWide(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    const KernelHandle file(opened);
    return GetFileInformationByHandle(file.get(), &information) != 0;
}

}  // namespace

std::optional<std::string> WriteTemporaryFile(const std::string& folder, std::string_view bytes) {
    const std::wstring path = TemporaryName(folder);
    const HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) return std::nullopt;
    bool written = false;
    {
        const KernelHandle file(created);
        written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    }
    if (!written) {
        DeleteFileW(path.c_str());
        return std::nullopt;
    }
    return WideToUtf8(path);
}

PublishResult PublishFile(const std::string& temporary, const std::string& path, bool replace) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(Utf8ToWide(temporary).c_str(), Utf8ToWide(path).c_str(), flags)) {
        return PublishResult::Done;
    }
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? PublishResult::NameTaken
                                                                       : PublishResult::Failed;
}

void RemoveFile(const std::string& path) { DeleteFileW(Utf8ToWide(path).c_str()); }

bool SameFile(const std::string& first, const std::string& second) {
    BY_HANDLE_FILE_INFORMATION one;
    BY_HANDLE_FILE_INFORMATION other;
    return FileIdentity(first, one) && FileIdentity(second, other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

}  // namespace platform

/*
 * Writes the bytes to a temporary file beside the target, flushes it, then renames it into place.
 * The first error met is returned, and a temporary file that was made is deleted after any
 * failure.
 */
#include "platform/win32/file_write.h"

#include <windows.h>

#include "platform/win32/wide_text.h"
#include "platform/win32/win_handles.h"

namespace platform {

namespace {

// Writes the file anew; `made` tells whether it was created, also when writing then failed.
DWORD WriteNewFile(const std::wstring& path, std::string_view bytes, bool& made) {
    made = false;
    // WriteFile takes a 32-bit count, so a larger size would be cut by the cast below.
    if (bytes.size() > MAXDWORD) return ERROR_FILE_TOO_LARGE;
    // CREATE_ALWAYS empties a leftover file of the same name; share mode 0 keeps others out while
    // it is written.
    const HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) return GetLastError();
    made = true;
    const KernelHandle file(created);
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return GetLastError();
    if (written != bytes.size()) return ERROR_HANDLE_DISK_FULL;
    // The data must reach the disk before the rename makes it visible under the final name.
    if (!FlushFileBuffers(file.get())) return GetLastError();
    return ERROR_SUCCESS;
}

}  // namespace

unsigned long WriteFileWhole(const std::string& path, std::string_view bytes,
                             bool replaceExisting) {
    const std::wstring widePath = Utf8ToWide(path);
    const std::wstring temporary =
        widePath + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    bool made = false;
    DWORD error = WriteNewFile(temporary, bytes, made);
    if (error == ERROR_SUCCESS) {
        const DWORD flags =
            MOVEFILE_WRITE_THROUGH | (replaceExisting ? MOVEFILE_REPLACE_EXISTING : 0);
        if (MoveFileExW(temporary.c_str(), widePath.c_str(), flags)) return ERROR_SUCCESS;
        error = GetLastError();
    }
    // When creation failed, a file of that name may belong to someone else and is left alone.
    if (made) DeleteFileW(temporary.c_str());
    return error;
}

}  // namespace platform

#include <windows.h>

#include <algorithm>

#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace platform {

InputFile::InputFile(const std::string& path) : handle_(INVALID_HANDLE_VALUE) { Open(path); }

InputFile::InputFile(const OpenedFolder& folder, const std::string& name)
    : handle_(INVALID_HANDLE_VALUE) {
    const std::string& path = folder.Path();
    const bool endsInSeparator = path.ends_with('\\') || path.ends_with('/');
    Open(endsInSeparator ? path + name : path + '\\' + name);
}

void InputFile::Open(const std::string& path) {
    // A folder does not open without backup semantics; a device such as NUL opens but is
    // refused below, as on POSIX.
    const HANDLE handle = CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return;
    }
    handle_ = handle;
}

InputFile::~InputFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

bool InputFile::IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

std::optional<std::uint64_t> InputFile::Size() const {
    LARGE_INTEGER size;
    if (handle_ == INVALID_HANDLE_VALUE || !GetFileSizeEx(handle_, &size) || size.QuadPart < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<std::size_t> InputFile::ReadAt(std::uint64_t offset, void* buffer,
                                             std::size_t count) {
    if (handle_ == INVALID_HANDLE_VALUE) return std::nullopt;
    char* destination = static_cast<char*>(buffer);
    std::size_t done = 0;
    // Repeats until the count is met or the file ends, so a result below count means the end was
    // reached.
    while (done < count) {
        const std::uint64_t position = offset + done;
        if (position < offset) break;  // beyond the largest offset there is nothing to read
        OVERLAPPED at{};
        // The offset is split into 32-bit halves: 0x100000005 gives Offset 5 and OffsetHigh 1.
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        // Capped at 1 GiB a call, since ReadFile takes a 32-bit count.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD read = 0;
        if (!ReadFile(handle_, destination + done, wanted, &read, &at)) {
            // A read at an explicit offset past the end fails with this code; that is an end, not
            // an error.
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return std::nullopt;
        }
        if (read == 0) break;
        done += read;
    }
    return done;
}

}  // namespace platform

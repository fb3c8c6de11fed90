/*
 * Loads a library by its full path, runs one of its two registration entries on a new thread and
 * waits a limited time for the end. The system-folder variant only builds the path and passes it
 * on. The library and thread handles are held for the length of the call, except that a timeout
 * gives the library up on purpose.
 */
#include "styles/control_library.h"

#include <windows.h>

#include "common/text_helpers.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win_handles.h"

namespace {
constexpr unsigned long kRegistrationWaitMs = 10000;
constexpr UINT kSystemDirBufferSize = 4096;
}  // namespace

std::string SystemDir() {
    std::wstring buffer(kSystemDirBufferSize, L'\0');
    if (GetSystemDirectoryW(buffer.data(), kSystemDirBufferSize) == 0) return {};
    // The path fills only the front of the buffer; the NULs after it must not end up in the
    // string.
    std::string folder(CutAtNul(platform::WideToUtf8(buffer)));
    if (folder.empty()) return {};
    if (folder.back() != '\\') folder += '\\';
    return folder;
}

bool RegisterControlLibrary(const std::string& name, bool register_) {
    const std::string folder = SystemDir();
    // A bare name would send the loader through its search order instead of to the system folder.
    if (folder.empty()) return false;
    return RunRegistrationEntry(folder + name, register_, kRegistrationWaitMs);
}

bool RunRegistrationEntry(const std::string& path, bool register_, unsigned long timeoutMs) {
    ModuleHandle library(LoadLibraryW(platform::Utf8ToWide(path).c_str()));
    if (!library) return false;
    const FARPROC entry =
        GetProcAddress(library.get(), register_ ? "DllRegisterServer" : "DllUnregisterServer");
    if (entry == nullptr) return false;
    // The entry takes no argument; its result becomes the thread's exit code, never read.
    const KernelHandle thread(CreateThread(nullptr, 0,
                                           reinterpret_cast<LPTHREAD_START_ROUTINE>(
                                               reinterpret_cast<void*>(entry)),
                                           nullptr, 0, nullptr));
    if (!thread) return false;
    if (WaitForSingleObject(thread.get(), timeoutMs) != WAIT_OBJECT_0) {
        // The entry may still be running: its library must stay loaded.
        library.release();
        return false;
    }
    return true;
}

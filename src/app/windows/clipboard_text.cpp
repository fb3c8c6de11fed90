#include "app/windows/clipboard_text.h"

#include <cstring>

#include "platform/win32/wide_text.h"
#include "platform/win32/win_handles.h"

bool PutClipboardText(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner)) return false;
    bool placed = EmptyClipboard() != FALSE;
    if (placed && !text.empty()) {
        const std::wstring wide = platform::Utf8ToWide(text);
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
        void* target = memory ? GlobalLock(memory.get()) : nullptr;
        placed = target != nullptr;
        if (placed) {
            std::memcpy(target, wide.c_str(), bytes);
            GlobalUnlock(memory.get());
            // The clipboard owns the memory once it has taken it.
            placed = SetClipboardData(CF_UNICODETEXT, memory.get()) != nullptr;
            if (placed) memory.release();
        }
    }
    CloseClipboard();
    return placed;
}

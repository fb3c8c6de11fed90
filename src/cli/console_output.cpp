/*
 * Gathers text in a buffer so that many small writes reach the system as few large ones. Write
 * appends, and flushes first when the new text would not fit; Flush and the destructor hand the
 * buffer to WriteAll, which each platform has its own version of. A write that fails ends WriteAll
 * without a word to the caller, and the buffer is cleared all the same.
 */
#include "cli/console_output.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

#ifdef _WIN32
HANDLE StreamHandle(ConsoleOutput::Stream stream) {
    return GetStdHandle(stream == ConsoleOutput::Stream::Output ? STD_OUTPUT_HANDLE
                                                                : STD_ERROR_HANDLE);
}

bool IsConsole(ConsoleOutput::Stream stream) {
    DWORD mode = 0;
    // The call fails for a file or a pipe, so redirected output stays UTF-8 bytes.
    return GetConsoleMode(StreamHandle(stream), &mode) != FALSE;
}

void WriteAll(ConsoleOutput::Stream stream, std::string_view text) {
    const HANDLE handle = StreamHandle(stream);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return;
    if (IsConsole(stream)) {
        const std::wstring wide = platform::Utf8ToWide(text);
        std::size_t done = 0;
        while (done < wide.size()) {
            DWORD written = 0;
            // 20000 wide characters go out as 8192, 8192 and 3616 when the console takes each
            // chunk whole.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
            if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) || written == 0) return;
            done += written;
        }
        return;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        if (!WriteFile(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                       nullptr) || written == 0) {
            return;
        }
        done += written;
    }
}
#else
int Descriptor(ConsoleOutput::Stream stream) {
    return stream == ConsoleOutput::Stream::Output ? 1 : 2;
}

bool IsConsole(ConsoleOutput::Stream stream) { return isatty(Descriptor(stream)) == 1; }

void WriteAll(ConsoleOutput::Stream stream, std::string_view text) {
    const int descriptor = Descriptor(stream);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        // A signal came before any byte was written: the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}
#endif

}  // namespace

ConsoleOutput::ConsoleOutput(Stream stream) : stream_(stream), terminal_(IsConsole(stream)) {}

ConsoleOutput::~ConsoleOutput() { Flush(); }

void ConsoleOutput::Write(std::string_view text) {
    // The buffer is given its room once and never grows past it: every new page it would
    // take costs the system more than a write of the bytes it holds.
    if (buffer_.capacity() < kFlushSize) buffer_.reserve(kFlushSize);
    if (buffer_.size() + text.size() > kFlushSize) Flush();
    // Nothing is buffered here: even one waiting byte plus a text this long passes the limit and
    // was flushed above, so writing directly keeps the order.
    if (text.size() >= kFlushSize) {
        WriteAll(stream_, text);
        return;
    }
    buffer_ += text;
}

void ConsoleOutput::Flush() {
    WriteAll(stream_, buffer_);
    buffer_.clear();
}

/*
 * Opens regular files and reads them at explicit offsets. Both constructors go through Open, which
 * sets descriptor_ only after its checks have passed, so -1 stands for every failed opening and
 * the other methods test for it. Reads use pread, so no file position carries over from one call
 * to the next.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/folders.h"
#include "platform/platform.h"

namespace platform {

InputFile::InputFile(const std::string& path) : descriptor_(-1) { Open(AT_FDCWD, path.c_str()); }

InputFile::InputFile(const OpenedFolder& folder, const std::string& name) : descriptor_(-1) {
    // A folder that did not open has the descriptor -1, with which a relative name fails to open.
    Open(folder.Descriptor(), name.c_str());
}

void InputFile::Open(int folder, const char* path) {
    // Non-blocking, so that opening a FIFO cannot hang; such a file is refused below.
    const int descriptor = openat(folder, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return;
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        close(descriptor);
        return;
    }
    descriptor_ = descriptor;
    size_ = static_cast<std::uint64_t>(status.st_size);
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool InputFile::IsOpen() const { return descriptor_ >= 0; }

std::optional<std::uint64_t> InputFile::Size() const {
    if (descriptor_ < 0) return std::nullopt;
    return size_;
}

std::optional<std::size_t> InputFile::ReadAt(std::uint64_t offset, void* buffer,
                                             std::size_t count) {
    constexpr std::uint64_t kLargestOffset = std::numeric_limits<off_t>::max();
    if (descriptor_ < 0 || offset > kLargestOffset) return std::nullopt;
    char* destination = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count && offset + done < kLargestOffset) {
        // Keeps the end of the read within off_t; offset was checked above, so the sums cannot
        // wrap.
        const std::size_t wanted =
            std::min<std::uint64_t>(count - done, kLargestOffset - (offset + done));
        const ssize_t read = pread(descriptor_, destination + done, wanted,
                                   static_cast<off_t>(offset + done));
        if (read < 0) {
            if (errno == EINTR) continue;
            // Bytes read by earlier rounds are not reported.
            return std::nullopt;
        }
        // End of file: 100 bytes asked at offset 950 of a 1000-byte file give 50, then 0, and the
        // result is 50.
        if (read == 0) break;
        done += static_cast<std::size_t>(read);
    }
    return done;
}

}  // namespace platform

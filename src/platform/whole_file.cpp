#include <algorithm>

#include "platform/platform.h"

namespace platform {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    InputFile file(path);
    if (!file.IsOpen()) return false;
    // The size is a hint only: the file may grow or shrink while it is read, so reading goes
    // on until the end is met.
    constexpr std::size_t kChunk = 1 << 20;
    const std::uint64_t size = file.Size().value_or(0);
    std::size_t wanted = static_cast<std::size_t>(std::clamp<std::uint64_t>(size + 1, 1, kChunk));
    for (;;) {
        const std::size_t done = bytes.size();
        bytes.resize(done + wanted);
        const auto read = file.ReadAt(done, bytes.data() + done, wanted);
        bytes.resize(done + read.value_or(0));
        if (!read) return false;
        if (*read < wanted) return true;
        wanted = kChunk;
    }
}

}  // namespace platform

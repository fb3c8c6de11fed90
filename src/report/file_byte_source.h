// The input file of a report run as a byte source, read through one window of bytes so
// that the many small reads of the walk cost no system call each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "metadata/byte_source.h"
#include "platform/platform.h"

class FileByteSource : public ByteSource {
public:
    // The first window holds the framing and often the whole EXIF block; later ones are
    // larger, so that a big block costs few reads.
    static constexpr std::int64_t kFirstWindowSize = 4 * 1024;
    static constexpr std::int64_t kWindowSize = 64 * 1024;

    FileByteSource(platform::InputFile& file, std::int64_t size) : file_(file), size_(size) {}

    std::int64_t Size() const override { return size_; }
    std::string_view View(std::int64_t offset, std::int64_t length) override;
    // Up to kWindowSize bytes of the range are read at once the first time a read inside them
    // finds the window without them, and serve every later read inside them.
    void Hold(std::int64_t offset, std::int64_t length) override;

    // Up to a window of bytes from `offset` on, fewer only at the end of the file; empty at
    // or past the end. Throws ReadFailure when the file cannot be read.
    std::string_view Window(std::int64_t offset);

private:
    void Fill(std::int64_t offset, std::int64_t length, char* destination);

    platform::InputFile& file_;
    std::int64_t size_;
    std::unique_ptr<char[]> window_;  // left uninitialised: every byte used is read first
    std::int64_t windowStart_ = 0;
    std::int64_t windowLength_ = 0;
    std::int64_t windowCapacity_ = 0;
    std::string large_;  // the last read larger than a window
    std::string held_;   // the bytes of the held range
    std::int64_t heldStart_ = 0;
    std::int64_t heldLength_ = 0;
};

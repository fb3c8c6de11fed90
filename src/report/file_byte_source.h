// The input file of a report run as a byte source, read through windows of bytes so that
// the many small reads of the walk cost no system call each.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "metadata/byte_source.h"
#include "platform/platform.h"

class FileByteSource final : public ByteSource {
public:
    // The first window holds the framing and often the whole EXIF block, and is kept: the
    // readers of a container come back to its first boxes or chunks after a read far behind
    // them. Later windows are larger, so that a big block costs few reads.
    static constexpr std::int64_t kFirstWindowSize = 4 * 1024;
    static constexpr std::int64_t kWindowSize = 64 * 1024;

    FileByteSource(platform::InputFile& file, std::int64_t size) : file_(file), size_(size) {}

    std::int64_t Size() const override { return size_; }
    std::string_view View(std::int64_t offset, std::int64_t length) override;
    // A few bytes peeked at outside the windows are kept, so that peeking at them again reads
    // nothing: the finders of a file's EXIF and of its XMP step over the same picture chunks.
    std::string_view Peek(std::int64_t offset, std::int64_t length) override;
    // Up to kWindowSize bytes of the range are read at once the first time a read inside them
    // finds no window with them, and serve every later read inside them.
    void Hold(std::int64_t offset, std::int64_t length) override;

private:
    // Room for bytes about to be read, grown as needed and never cleared first: a read of
    // the whole range overwrites it.
    struct Room {
        std::unique_ptr<char[]> bytes;
        std::int64_t capacity = 0;

        char* For(std::int64_t length);
    };

    // Bytes read from the file at one place.
    struct Window {
        Room room;
        std::int64_t start = 0;
        std::int64_t length = 0;

        bool Holds(std::int64_t offset, std::int64_t count) const {
            return length > 0 && offset >= start && RangeInside(offset - start, count, length);
        }
        std::string_view At(std::int64_t offset, std::int64_t count) const {
            return {room.bytes.get() + (offset - start), static_cast<std::size_t>(count)};
        }
    };

    std::string_view ViewBeyondFirst(std::int64_t offset, std::int64_t length);
    void Fill(std::int64_t offset, std::int64_t length, char* destination);
    // Reads the window of up to `capacity` bytes that starts at `offset`.
    void FillWindow(Window& window, std::int64_t capacity, std::int64_t offset);

    platform::InputFile& file_;
    std::int64_t size_;
    Window first_;
    Window later_;
    Window held_;  // the held range, once read
    std::int64_t heldStart_ = 0;
    std::int64_t heldLength_ = 0;
    // Bytes peeked at outside the windows, kept in the order of their offsets: as many as
    // the steps of several walks over a picture's chunks.
    static constexpr std::int64_t kMostKeptPeekLength = 8;
    static constexpr std::size_t kMostKeptPeeks = 4096;
    struct KeptPeek {
        std::int64_t offset;
        std::int64_t length;
        std::array<char, kMostKeptPeekLength> bytes;
    };

    Room large_;   // the last read larger than a window
    Room peeked_;  // the last bytes peeked at that are not kept
    std::vector<KeptPeek> keptPeeks_;
    std::size_t nextKeptPeek_ = 0;  // the place after the last peek kept or found
};

// The bytes of the input file as the directory walk reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Thrown by every read or decoder that cannot give its result. The report run catches it
// and ends the report with the not-readable line.
struct ReadFailure {};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::int64_t Size() const = 0;
    // The `length` bytes at `offset`, held by the source until its next read (or the next
    // read of a source it reads from); throws ReadFailure unless they lie wholly inside.
    virtual std::string_view View(std::int64_t offset, std::int64_t length) = 0;
    // View for bytes the reader only passes, such as the header of a chunk it steps over:
    // a source of a file reads just them where no window holds them, not a window.
    virtual std::string_view Peek(std::int64_t offset, std::int64_t length) {
        return View(offset, length);
    }
    // True when View of the range would find it wholly inside; reads nothing.
    virtual bool Contains(std::int64_t offset, std::int64_t length) const;
    // Tells the source that the reads to come lie mostly in the range, such as one EXIF
    // block: a source of a file reads the range's first bytes at once and keeps them. Only a
    // matter of speed; a source in memory does nothing.
    virtual void Hold(std::int64_t /*offset*/, std::int64_t /*length*/) {}
    // The same bytes as a text of their own.
    std::string Read(std::int64_t offset, std::int64_t length) {
        return std::string(View(offset, length));
    }
};

// True when [offset, offset + length) lies inside [0, total); cannot overflow.
inline bool RangeInside(std::int64_t offset, std::int64_t length, std::int64_t total) {
    return offset >= 0 && length >= 0 && length <= total && offset <= total - length;
}

inline bool ByteSource::Contains(std::int64_t offset, std::int64_t length) const {
    return RangeInside(offset, length, Size());
}

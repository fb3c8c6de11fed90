// The bytes of the input file as the directory walk reads them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Thrown by every read or decoder that cannot give its result. The report run catches it
// and ends the report with the not-readable line.
struct ReadFailure {};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::int64_t Size() const = 0;
    // The `length` bytes at `offset`; throws ReadFailure unless they lie wholly inside.
    virtual std::string Read(std::int64_t offset, std::int64_t length) = 0;
};

// True when [offset, offset + length) lies inside [0, total); cannot overflow.
inline bool RangeInside(std::int64_t offset, std::int64_t length, std::int64_t total) {
    return offset >= 0 && length >= 0 && length <= total && offset <= total - length;
}

// A byte source over bytes held in memory.
class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::string Read(std::int64_t offset, std::int64_t length) override {
        if (!RangeInside(offset, length, Size())) throw ReadFailure{};
        return bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

private:
    std::string bytes_;
};

// A byte source of any size whose middle is made up as it is read, for showing that a reading
// costs the same whatever the file's size.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "metadata/byte_source.h"

// `head`, then bytes made up from their position, then `tail`; every read counted.
class HugeByteSource : public ByteSource {
public:
    HugeByteSource(std::string head, std::int64_t size, std::string tail)
        : head_(std::move(head)), tail_(std::move(tail)), size_(size) {}
    std::int64_t Size() const override { return size_; }
    std::string_view View(std::int64_t offset, std::int64_t length) override {
        if (!RangeInside(offset, length, size_)) throw ReadFailure{};
        bytesRead += length;
        bytes_.clear();
        for (std::int64_t at = offset; at < offset + length; ++at) bytes_.push_back(ByteAt(at));
        return bytes_;
    }
    std::int64_t bytesRead = 0;

private:
    char ByteAt(std::int64_t at) const {
        if (at < static_cast<std::int64_t>(head_.size()))
            return head_[static_cast<std::size_t>(at)];
        const std::int64_t tailStart = size_ - static_cast<std::int64_t>(tail_.size());
        if (at >= tailStart) return tail_[static_cast<std::size_t>(at - tailStart)];
        return static_cast<char>(at % 251);
    }
    std::string head_;
    std::string tail_;
    std::string bytes_;  // the bytes of the last read
    std::int64_t size_;
};


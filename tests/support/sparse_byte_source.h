// A byte source of any size that holds given bytes at its start and zeros behind them, as a
// sparse file does; it counts what is read from it, so that a test can show what a crafted
// file costs without writing gigabytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "metadata/byte_source.h"

class SparseByteSource : public ByteSource {
public:
    SparseByteSource(std::string head, std::int64_t size) : head_(std::move(head)), size_(size) {}
    std::int64_t Size() const override { return size_; }
    std::string_view View(std::int64_t offset, std::int64_t length) override {
        if (!RangeInside(offset, length, size_)) throw ReadFailure{};
        ++reads;
        bytesRead += length;
        bytes_.assign(static_cast<std::size_t>(length), '\0');
        const auto headSize = static_cast<std::int64_t>(head_.size());
        if (offset < headSize) {
            const std::int64_t count = std::min(length, headSize - offset);
            head_.copy(bytes_.data(), static_cast<std::size_t>(count),
                       static_cast<std::size_t>(offset));
        }
        return bytes_;
    }

    int reads = 0;
    std::int64_t bytesRead = 0;

private:
    std::string head_;
    std::int64_t size_;
    std::string bytes_;  // the bytes of the last read
};

// A byte source over bytes held in memory: a photo read whole, or a test's fixture.
#pragma once

#include <string>
#include <utility>

#include "metadata/byte_source.h"

class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::string_view View(std::int64_t offset, std::int64_t length) override {
        if (!RangeInside(offset, length, Size())) throw ReadFailure{};
        return std::string_view(bytes_).substr(static_cast<std::size_t>(offset),
                                               static_cast<std::size_t>(length));
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads the big-endian fields of container framing one after another, never past an end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "metadata/byte_source.h"

class FieldReader {
public:
    FieldReader(ByteSource& file, std::int64_t position, std::int64_t end)
        : file_(file), position_(position), end_(end) {}

    // The next `width` bytes (0 to 8) as an unsigned number; 0 when the width is 0.
    std::uint64_t Number(int width);
    // The next `length` bytes as they stand.
    std::string Bytes(std::int64_t length);
    void Skip(std::int64_t length);
    std::int64_t Position() const { return position_; }
    std::int64_t Left() const { return end_ - position_; }

private:
    // The next `length` bytes where the file holds them, until its next read.
    std::string_view Next(std::int64_t length);

    ByteSource& file_;
    std::int64_t position_;
    std::int64_t end_;
};

// A file position or length taken from a 64-bit field; fails when it is beyond what a
// position can hold.
std::int64_t AsPosition(std::uint64_t number);

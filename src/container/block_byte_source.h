// Byte sources that give the walk one TIFF block of a file and nothing beyond it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "metadata/byte_source.h"

// A stretch of the file: `length` bytes from `offset` on.
struct FileRange {
    std::int64_t offset = 0;
    std::int64_t length = 0;

    bool operator==(const FileRange&) const = default;
};

// A block that lies in one piece of the file. Its positions are the file's own offsets, so
// that whatever the walk records is a file offset; reads outside the block fail.
class BlockByteSource final : public ByteSource {
public:
    BlockByteSource(ByteSource& file, FileRange block) : file_(file), block_(block) {}

    // One past the block's last position.
    std::int64_t Size() const override { return block_.offset + block_.length; }
    std::string_view View(std::int64_t offset, std::int64_t length) override;
    bool Contains(std::int64_t offset, std::int64_t length) const override;
    void Hold(std::int64_t offset, std::int64_t length) override { file_.Hold(offset, length); }

private:
    ByteSource& file_;
    FileRange block_;
};

// A block stored in several pieces of the file (a HEIF item of several extents), read as if
// the pieces followed one another: position 0 is the first byte of the first piece. Nothing
// is gathered into memory but the bytes of one read, taken from the pieces it spans.
class PiecedByteSource final : public ByteSource {
public:
    PiecedByteSource(ByteSource& file, std::vector<FileRange> pieces);

    std::int64_t Size() const override { return size_; }
    std::string_view View(std::int64_t offset, std::int64_t length) override;

private:
    ByteSource& file_;
    std::vector<FileRange> pieces_;
    std::vector<std::int64_t> starts_;  // the position of each piece's first byte
    std::int64_t size_ = 0;
    std::string gathered_;  // the bytes of the last read
};

// The byte source of a TIFF block and the position of its byte-order mark in it: the first
// byte of the first piece.
struct OpenedBlock {
    std::unique_ptr<ByteSource> source;
    std::int64_t tiffHeader = 0;
};
OpenedBlock OpenTiffBlock(ByteSource& file, const std::vector<FileRange>& pieces);

// The number of bytes of all pieces together.
std::int64_t TotalLength(const std::vector<FileRange>& pieces);

#include "container/block_byte_source.h"

#include <algorithm>
#include <utility>

std::string_view BlockByteSource::View(std::int64_t offset, std::int64_t length) {
    if (!Contains(offset, length)) throw ReadFailure{};
    return file_.View(offset, length);
}

bool BlockByteSource::Contains(std::int64_t offset, std::int64_t length) const {
    return offset >= block_.offset && RangeInside(offset - block_.offset, length, block_.length);
}

PiecedByteSource::PiecedByteSource(ByteSource& file, std::vector<FileRange> pieces)
    : file_(file), pieces_(std::move(pieces)), size_(TotalLength(pieces_)) {}

std::string_view PiecedByteSource::View(std::int64_t offset, std::int64_t length) {
    if (!RangeInside(offset, length, size_)) throw ReadFailure{};
    std::string& bytes = gathered_;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(length));
    std::int64_t pieceStart = 0;
    for (const FileRange& piece : pieces_) {
        if (length == 0) break;
        const std::int64_t pieceEnd = pieceStart + piece.length;
        if (offset < pieceEnd) {
            const std::int64_t from = offset - pieceStart;
            const std::int64_t count = std::min(length, piece.length - from);
            bytes += file_.View(piece.offset + from, count);
            offset += count;
            length -= count;
        }
        pieceStart = pieceEnd;
    }
    return bytes;
}

std::int64_t TotalLength(const std::vector<FileRange>& pieces) {
    std::int64_t total = 0;
    for (const FileRange& piece : pieces) total += piece.length;
    return total;
}

OpenedBlock OpenTiffBlock(ByteSource& file, const std::vector<FileRange>& pieces) {
    if (pieces.size() == 1) {
        return {std::make_unique<BlockByteSource>(file, pieces.front()), pieces.front().offset};
    }
    return {std::make_unique<PiecedByteSource>(file, pieces), 0};
}

/*
 * Limits reads of a file to one block, or joins scattered pieces of it into one run of bytes.
 * BlockByteSource keeps the file's own offsets, while PiecedByteSource counts from 0 across its
 * pieces. OpenTiffBlock picks between them and returns the offset at which the block starts in the
 * chosen source. A range outside the block throws ReadFailure.
 */
#include "container/block_byte_source.h"

#include <algorithm>
#include <utility>

std::string_view BlockByteSource::View(std::int64_t offset, std::int64_t length) {
    if (!Contains(offset, length)) throw ReadFailure{};
    return file_.View(offset, length);
}

bool BlockByteSource::Contains(std::int64_t offset, std::int64_t length) const {
    // The first test keeps the difference from going negative. For a block of 200 bytes at 1000,
    // offset 1150 is checked as 150 within 200.
    return offset >= block_.offset && RangeInside(offset - block_.offset, length, block_.length);
}

PiecedByteSource::PiecedByteSource(ByteSource& file, std::vector<FileRange> pieces)
    : file_(file), pieces_(std::move(pieces)) {
    starts_.reserve(pieces_.size());
    for (const FileRange& piece : pieces_) {
        // Each start is the sum of the lengths before it, so the list is sorted, as the binary
        // search in View needs.
        starts_.push_back(size_);
        size_ += piece.length;
    }
}

std::string_view PiecedByteSource::View(std::int64_t offset, std::int64_t length) {
    if (!RangeInside(offset, length, size_)) throw ReadFailure{};
    // Must come before the search: with no pieces at all there would be no start at or below
    // `offset`, and the index would wrap.
    if (length == 0) return {};
    // The one piece holding the whole range is read from without a copy; a range over several
    // is gathered, from the piece that holds its first byte on.
    auto piece = static_cast<std::size_t>(
        std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin() - 1);
    // With pieces of 100 and 50 bytes, offset 120 lies in the second one, at 20.
    std::int64_t from = offset - starts_[piece];
    if (length <= pieces_[piece].length - from) {
        return file_.View(pieces_[piece].offset + from, length);
    }
    // The returned view points into this shared buffer, so the next gathered read overwrites it.
    std::string& bytes = gathered_;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(length));
    // For 20 bytes at 90 over pieces of 100 and 50, this takes 10 from the end of the first and 10
    // from the start of the second.
    for (; length > 0; ++piece, from = 0) {
        const std::int64_t count = std::min(length, pieces_[piece].length - from);
        bytes += file_.View(pieces_[piece].offset + from, count);
        length -= count;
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

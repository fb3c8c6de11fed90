#include "report/file_byte_source.h"

#include <algorithm>
#include <iterator>

void FileByteSource::Fill(std::int64_t offset, std::int64_t length, char* destination) {
    const auto read = file_.ReadAt(static_cast<std::uint64_t>(offset), destination,
                                   static_cast<std::size_t>(length));
    if (!read || static_cast<std::int64_t>(*read) != length) throw ReadFailure{};
}

char* FileByteSource::Room::For(std::int64_t length) {
    if (length > capacity) {
        bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(length));
        capacity = length;
    }
    return bytes.get();
}

void FileByteSource::FillWindow(Window& window, std::int64_t capacity, std::int64_t offset) {
    window.length = 0;
    const std::int64_t length = std::min(capacity, size_ - offset);
    Fill(offset, length, window.room.For(length));
    window.start = offset;
    window.length = length;
}

void FileByteSource::Hold(std::int64_t offset, std::int64_t length) {
    held_.length = 0;
    heldStart_ = heldLength_ = 0;
    if (offset < 0 || offset >= size_ || length <= 0) return;
    heldStart_ = offset;
    heldLength_ = std::min({length, kWindowSize, size_ - offset});
}

std::string_view FileByteSource::View(std::int64_t offset, std::int64_t length) {
    // Most of a report's reads fall in the first window, which lies in the file: they take
    // this short way, the others a call of their own.
    if (first_.Holds(offset, length)) return first_.At(offset, length);
    return ViewBeyondFirst(offset, length);
}

std::string_view FileByteSource::ViewBeyondFirst(std::int64_t offset, std::int64_t length) {
    if (!RangeInside(offset, length, size_)) throw ReadFailure{};
    const bool inHeld = offset >= heldStart_ && RangeInside(offset - heldStart_, length, heldLength_);
    // The held range is read the first time a read inside it finds no window with it.
    if (inHeld && (held_.length > 0 || !later_.Holds(offset, length))) {
        if (held_.length == 0) FillWindow(held_, heldLength_, heldStart_);
        return held_.At(offset, length);
    }
    if (later_.Holds(offset, length)) return later_.At(offset, length);
    if (length > kWindowSize) {
        char* const bytes = large_.For(length);
        Fill(offset, length, bytes);
        return {bytes, static_cast<std::size_t>(length)};
    }
    if (first_.room.capacity == 0) {
        FillWindow(first_, kFirstWindowSize, offset);
        if (first_.Holds(offset, length)) return first_.At(offset, length);
    }
    // Near the end a window reaches back: what a file keeps behind its pictures (a
    // directory and the blocks it points at) then comes with one read.
    const std::int64_t lastStart = std::max<std::int64_t>(0, size_ - kFirstWindowSize);
    FillWindow(later_, kWindowSize, std::min(offset, lastStart));
    return later_.At(offset, length);
}

std::string_view FileByteSource::Peek(std::int64_t offset, std::int64_t length) {
    if (!RangeInside(offset, length, size_)) throw ReadFailure{};
    if (first_.Holds(offset, length)) return first_.At(offset, length);
    if (later_.Holds(offset, length)) return later_.At(offset, length);
    // A walk over chunks peeks further on each time: the place after the last peek is the
    // one for this peek, unless the offset lies elsewhere.
    auto place = keptPeeks_.begin() + static_cast<std::ptrdiff_t>(nextKeptPeek_);
    const bool inOrder = (place == keptPeeks_.begin() || std::prev(place)->offset < offset) &&
                         (place == keptPeeks_.end() || place->offset >= offset);
    if (!inOrder) {
        place = std::lower_bound(
            keptPeeks_.begin(), keptPeeks_.end(), offset,
            [](const KeptPeek& kept, std::int64_t wanted) { return kept.offset < wanted; });
    }
    const bool kept = place != keptPeeks_.end() && place->offset == offset;
    if (kept && place->length >= length) {
        nextKeptPeek_ = static_cast<std::size_t>(place - keptPeeks_.begin()) + 1;
        return {place->bytes.data(), static_cast<std::size_t>(length)};
    }
    if (length > kMostKeptPeekLength || (!kept && keptPeeks_.size() == kMostKeptPeeks)) {
        char* const bytes = peeked_.For(length);
        Fill(offset, length, bytes);
        return {bytes, static_cast<std::size_t>(length)};
    }
    KeptPeek peek{offset, length, {}};
    Fill(offset, length, peek.bytes.data());
    if (kept) {
        *place = peek;  // a longer peek at the same place
    } else {
        place = keptPeeks_.insert(place, peek);
    }
    nextKeptPeek_ = static_cast<std::size_t>(place - keptPeeks_.begin()) + 1;
    return {place->bytes.data(), static_cast<std::size_t>(length)};
}

#include "report/file_byte_source.h"

#include <algorithm>

void FileByteSource::Fill(std::int64_t offset, std::int64_t length, char* destination) {
    const auto read = file_.ReadAt(static_cast<std::uint64_t>(offset), destination,
                                   static_cast<std::size_t>(length));
    if (!read || static_cast<std::int64_t>(*read) != length) throw ReadFailure{};
}

std::string_view FileByteSource::Window(std::int64_t offset) {
    if (offset < 0 || offset >= size_) return {};
    const bool cached = offset >= windowStart_ && offset - windowStart_ < windowLength_;
    if (!cached) {
        const std::int64_t capacity = window_ ? kWindowSize : kFirstWindowSize;
        if (capacity > windowCapacity_) {
            window_ = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity));
            windowCapacity_ = capacity;
        }
        windowLength_ = 0;
        const std::int64_t length = std::min(capacity, size_ - offset);
        Fill(offset, length, window_.get());
        windowStart_ = offset;
        windowLength_ = length;
    }
    return std::string_view(window_.get() + (offset - windowStart_),
                            static_cast<std::size_t>(windowLength_ - (offset - windowStart_)));
}

void FileByteSource::Hold(std::int64_t offset, std::int64_t length) {
    held_.clear();
    heldStart_ = heldLength_ = 0;
    if (offset < 0 || offset >= size_ || length <= 0) return;
    heldStart_ = offset;
    heldLength_ = std::min({length, kWindowSize, size_ - offset});
}

std::string_view FileByteSource::View(std::int64_t offset, std::int64_t length) {
    if (!RangeInside(offset, length, size_)) throw ReadFailure{};
    const bool inHeld = offset >= heldStart_ && RangeInside(offset - heldStart_, length, heldLength_);
    const bool inWindow = offset >= windowStart_ &&
                          RangeInside(offset - windowStart_, length, windowLength_);
    // The held range is read the first time a read inside it finds the window without it.
    if (inHeld && (!held_.empty() || !inWindow)) {
        if (held_.empty()) {
            held_.resize(static_cast<std::size_t>(heldLength_));
            Fill(heldStart_, heldLength_, held_.data());
        }
        return std::string_view(held_).substr(static_cast<std::size_t>(offset - heldStart_),
                                              static_cast<std::size_t>(length));
    }
    if (inWindow) {
        return std::string_view(window_.get() + (offset - windowStart_),
                                static_cast<std::size_t>(length));
    }
    if (length > kWindowSize) {
        large_.resize(static_cast<std::size_t>(length));
        Fill(offset, length, large_.data());
        return large_;
    }
    std::string_view window = Window(offset);
    if (static_cast<std::int64_t>(window.size()) < length) {
        // The range runs past the window: start a new window at the range.
        windowLength_ = 0;
        window = Window(offset);
    }
    return window.substr(0, static_cast<std::size_t>(length));
}

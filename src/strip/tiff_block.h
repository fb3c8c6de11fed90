// The directories of one TIFF block as the writer of a copy sees them: where each entry and
// its value lie, counted from the block's byte-order mark. Every place is checked here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "container/block_byte_source.h"

inline constexpr std::uint16_t kOrientationTag = 0x0112;
inline constexpr std::uint16_t kExifPointerTag = 0x8769;
inline constexpr std::uint16_t kGpsPointerTag = 0x8825;
inline constexpr std::uint16_t kColorSpaceTag = 0xA001;
inline constexpr std::uint16_t kInteropPointerTag = 0xA005;
inline constexpr std::uint16_t kInteropIndexTag = 0x0001;

inline constexpr std::int64_t kEntryLength = 12;

struct TiffEntry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::int64_t at = 0;  // the entry's first byte
    // The value's bytes: inside the entry when they are 4 or fewer, else where its offset
    // points. Empty for a type of unknown size or a value that lies outside the block.
    FileRange value;
    bool inline_ = false;
};

struct TiffDirectory {
    std::int64_t at = 0;    // its entry count
    std::int64_t end = 0;   // one past its next-directory offset, or the block's end
    std::vector<TiffEntry> entries;
};


class TiffBlockReader {
public:
    // Fails with ReadFailure unless the block starts with "II" or "MM" and the number 42.
    explicit TiffBlockReader(std::string_view block);

    bool BigEndian() const { return bigEndian_; }
    std::uint32_t Number(std::int64_t at, int width) const;
    std::uint32_t FirstDirectory() const { return Number(4, 4); }
    // The directory at `offset`. Fails when its entries do not lie in the block.
    TiffDirectory Directory(std::int64_t offset) const;
    // The directory the first entry `tag` of `directory` points at, when it has one: its
    // offset field is taken whatever its type, as the report's walk takes it.
    std::optional<TiffDirectory> Pointed(const TiffDirectory& directory, std::uint16_t tag) const;

private:
    std::string_view block_;
    bool bigEndian_ = false;
};

const TiffEntry* FindEntry(const TiffDirectory& directory, std::uint16_t tag);

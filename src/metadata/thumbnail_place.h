// Where the thumbnail directory's JPEG thumbnail lies (entries 0x0201 and 0x0202).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct ThumbnailEntries {
    std::optional<std::uint32_t> offset;  // counted from the TIFF header
    std::optional<std::uint32_t> length;
};

// Of an entry of the thumbnail directory (the caller tells its kind, which every entry of the
// walk passes): true for the offset and length entries.
bool IsThumbnailEntry(int tag);

// Keeps the thumbnail directory's entry's number when it is the offset or length.
void NoteThumbnailEntry(ThumbnailEntries& entries, int tag, std::string_view value);

// Stores the thumbnail's file position and length in PicInfo when both are known and the
// bytes lie wholly inside a source of `sourceSize` bytes.
void PlaceThumbnail(const ThumbnailEntries& entries, std::int64_t tiffHeader,
                    std::int64_t sourceSize);

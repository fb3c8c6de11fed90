/*
 * Collects the two numbers that locate the thumbnail, which arrive in separate directory entries,
 * and turns them into a file range. PlaceThumbnail belongs after the entries have gone through
 * NoteThumbnailEntry; it leaves PicInfo untouched unless both numbers are usable.
 */
#include "metadata/thumbnail_place.h"

#include "metadata/byte_source.h"
#include "metadata/picture_info.h"
#include "metadata/value_decoding.h"

namespace {

constexpr int kThumbnailOffsetTag = 0x0201;
constexpr int kThumbnailLengthTag = 0x0202;

}  // namespace

bool IsThumbnailEntry(int tag) { return tag == kThumbnailOffsetTag || tag == kThumbnailLengthTag; }

void NoteThumbnailEntry(ThumbnailEntries& entries, int tag, std::string_view value) {
    // A value not 1, 2 or 4 bytes long clears a number noted earlier.
    if (tag == kThumbnailOffsetTag) entries.offset = SingleUnsignedValue(value);
    if (tag == kThumbnailLengthTag) entries.length = SingleUnsignedValue(value);
}

void PlaceThumbnail(const ThumbnailEntries& entries, std::int64_t tiffHeader,
                    std::int64_t sourceSize) {
    if (!entries.offset || !entries.length || *entries.length == 0) return;
    // Added in 64 bits, since a 32-bit offset plus the header's position can exceed 32 bits.
    const std::int64_t position = tiffHeader + *entries.offset;
    if (!RangeInside(position, *entries.length, sourceSize)) return;
    PicInfo.ThumbnailPosition = position;
    PicInfo.ThumbnailLength = *entries.length;
}

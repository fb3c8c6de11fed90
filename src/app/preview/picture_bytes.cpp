/*
 * Reads a byte range or a whole file into a string; both entry points open the file, learn its
 * size and leave the checks and the reading to ReadRange.
 */
#include "app/preview/picture_bytes.h"

#include <limits>

#include "metadata/byte_source.h"
#include "platform/platform.h"

namespace {

// The file's size, when it opens and its size is known.
std::optional<std::int64_t> OpenedSize(platform::InputFile& file) {
    if (!file.IsOpen()) return std::nullopt;
    const std::optional<std::uint64_t> size = file.Size();
    // Positions and lengths are signed here, so a size beyond the signed range is refused rather
    // than turned negative.
    if (!size || *size > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(*size);
}

std::optional<std::string> ReadRange(platform::InputFile& file, std::int64_t total,
                                     std::int64_t position, std::int64_t length) {
    // The limits are checked before the buffer is allocated, so a wrong length costs no memory; an
    // empty file, asked for as 0 bytes, ends here too.
    if (length <= 0 || length > kMostPictureBytes || !RangeInside(position, length, total))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    const std::optional<std::size_t> read =
        file.ReadAt(static_cast<std::uint64_t>(position), bytes.data(), bytes.size());
    // A short read, say from a file cut off after its size was taken, counts as failure.
    if (!read || *read != bytes.size()) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> ReadPictureBytes(const std::string& path, std::int64_t position,
                                            std::int64_t length) {
    platform::InputFile file(path);
    const std::optional<std::int64_t> total = OpenedSize(file);
    if (!total) return std::nullopt;
    return ReadRange(file, *total, position, length);
}

std::optional<std::string> ReadPictureFile(const std::string& path) {
    platform::InputFile file(path);
    const std::optional<std::int64_t> total = OpenedSize(file);
    if (!total) return std::nullopt;
    return ReadRange(file, *total, 0, *total);
}

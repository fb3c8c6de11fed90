/*
 * Collects changes to a photo as replaced ranges and builds the copy from them in one pass. The
 * planners add replacements in whatever order suits them, with offsets that refer to the photo,
 * not to the growing copy. ApplyEdits sorts them, checks each against the photo's size, its
 * predecessor and the picture data, and throws StripFailure before returning anything if one does
 * not fit.
 */
#include "strip/copy_edits.h"

#include <algorithm>

#include "metadata/byte_source.h"

void CopyEdits::Overwrite(std::int64_t offset, std::string bytes) {
    // The length is taken before the bytes are moved away; range and bytes are equally long, so
    // LengthChange counts nothing for it.
    const auto length = static_cast<std::int64_t>(bytes.size());
    replacements.push_back({{offset, length}, std::move(bytes)});
}

void CopyEdits::Fill(FileRange range, char fill) {
    replacements.push_back({range, std::string(static_cast<std::size_t>(range.length), fill)});
}

std::int64_t CopyEdits::LengthChange() const {
    std::int64_t change = 0;
    for (const Replacement& replacement : replacements) {
        change += static_cast<std::int64_t>(replacement.bytes.size()) - replacement.range.length;
    }
    return change;
}

namespace {

bool Overlap(const FileRange& one, const FileRange& other) {
    return one.offset < other.offset + other.length && other.offset < one.offset + one.length;
}

}  // namespace

std::string ApplyEdits(std::string_view photo, CopyEdits edits) {
    const auto size = static_cast<std::int64_t>(photo.size());
    std::vector<Replacement>& replacements = edits.replacements;
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& one, const Replacement& other) {
                  return one.range.offset < other.range.offset;
              });
    std::string copy;
    // The ranges are not checked yet: removing 20 bytes from a photo of 10 would give -10, which
    // as a size would be huge, hence the floor of 0.
    copy.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, size + edits.LengthChange())));
    std::int64_t copied = 0;
    for (const Replacement& replacement : replacements) {
        const FileRange& range = replacement.range;
        // `copied` is the photo offset up to which the copy is done. Ranges may touch: after 10 to
        // 15, one starting at 15 passes and one at 14 throws.
        if (!RangeInside(range.offset, range.length, size) || range.offset < copied) {
            throw StripFailure{"the planned changes of the copy do not fit together"};
        }
        for (const FileRange& picture : edits.pictureData) {
            // An insertion has length 0 and may stand at either edge of the picture data: with a
            // picture at 100 of length 50, 100 and 150 pass, 101 throws.
            if (Overlap(range, picture) || (range.length == 0 && range.offset > picture.offset &&
                                            range.offset < picture.offset + picture.length)) {
                throw StripFailure{"a change of the copy would touch the picture data"};
            }
        }
        copy.append(photo.substr(static_cast<std::size_t>(copied),
                                 static_cast<std::size_t>(range.offset - copied)));
        copy += replacement.bytes;
        copied = range.offset + range.length;
    }
    copy.append(photo.substr(static_cast<std::size_t>(copied)));
    return copy;
}

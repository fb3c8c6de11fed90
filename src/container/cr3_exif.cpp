// CR3: the TIFF blocks CMT1 to CMT4 inside the maker's uuid box of the moov box, and the JPEG
// pictures of its THMB box and of the PRVW box in the preview's uuid box.
#include <optional>
#include <string_view>

#include "container/format_finders.h"
#include "container/iso_boxes.h"

namespace {

constexpr std::string_view kCanonUuid{
    "\x85\xC0\xB6\x87\x82\x0F\x11\xE0\x81\x11\xF4\xCE\x46\x2B\x6A\x48", 16};

struct MetadataBox {
    std::string_view type;
    BlockRole role;
};

// In walk order: the first directory tells the maker that decides about the maker note.
constexpr MetadataBox kMetadataBoxes[] = {
    {"CMT1", BlockRole::FirstDirectory},
    {"CMT2", BlockRole::ExifDirectory},
    {"CMT3", BlockRole::MakerNote},
    {"CMT4", BlockRole::GpsDirectory},
};

}  // namespace

std::vector<TiffBlock> FindCr3Exif(ByteSource& file) {
    const std::optional<Box> moov = FindBox(file, {0, file.Size()}, "moov");
    if (!moov) return {};
    const std::optional<Box> canon = FindBox(file, ContentOf(*moov), "uuid", kCanonUuid);
    if (!canon) return {};

    std::vector<TiffBlock> blocks;
    for (const MetadataBox& wanted : kMetadataBoxes) {
        if (const std::optional<Box> box = FindBox(file, ContentOf(*canon), wanted.type)) {
            blocks.push_back({wanted.role, {{box->content, box->end - box->content}}, true});
        }
    }
    return blocks;
}

namespace {

constexpr std::string_view kPreviewUuid{
    "\xEA\xF4\x2B\x5E\x1C\x98\x4B\x88\xB9\xFB\xB7\xDC\x40\x6E\x4D\x16", 16};
// Ahead of the preview box inside its uuid box: eight bytes of the maker's.
constexpr std::int64_t kPreviewBoxAt = 8;
// THMB and PRVW hold sizes and the JPEG data's length ahead of that data, 16 bytes in all.
// The data is taken to the box's end, as the EXIF tools give it: a writer's padding behind
// the picture is no matter to a decoder.
constexpr std::int64_t kPictureAt = 16;

// The JPEG data of a THMB or PRVW box.
std::optional<FileRange> PictureIn(const Box& box) {
    if (box.end - box.content <= kPictureAt) return std::nullopt;
    return FileRange{box.content + kPictureAt, box.end - box.content - kPictureAt};
}

std::optional<FileRange> CanonThumbnail(ByteSource& file) {
    const std::optional<Box> moov = FindBox(file, {0, file.Size()}, "moov");
    if (!moov) return std::nullopt;
    const std::optional<Box> canon = FindBox(file, ContentOf(*moov), "uuid", kCanonUuid);
    if (!canon) return std::nullopt;
    const std::optional<Box> thumbnail = FindBox(file, ContentOf(*canon), "THMB");
    if (!thumbnail) return std::nullopt;
    return PictureIn(*thumbnail);
}

std::optional<FileRange> Preview(ByteSource& file) {
    const std::optional<Box> uuid = FindBox(file, {0, file.Size()}, "uuid", kPreviewUuid);
    if (!uuid) return std::nullopt;
    const std::optional<Box> preview = FindBox(file, {uuid->content + kPreviewBoxAt, uuid->end}, "PRVW");
    if (!preview) return std::nullopt;
    return PictureIn(*preview);
}

}  // namespace

// Each picture is looked for on its own: a broken box on the road to one loses only that one.
std::vector<FileRange> FindCr3Pictures(ByteSource& file) {
    std::vector<FileRange> pictures;
    for (auto* find : {CanonThumbnail, Preview}) {
        try {
            if (const std::optional<FileRange> picture = find(file)) pictures.push_back(*picture);
        } catch (const ReadFailure&) {
        }
    }
    return pictures;
}

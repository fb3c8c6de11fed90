// CR3: the TIFF blocks CMT1 to CMT4 inside the maker's uuid box of the moov box.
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

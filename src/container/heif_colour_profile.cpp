// HEIF and AVIF: the colour profile of a colr box among the item properties (meta, iprp,
// ipco). Every picture of a photo shares one profile, so the first that holds one is taken.
#include <optional>
#include <string>

#include "container/colour_profiles.h"
#include "container/format_finders.h"
#include "container/iso_boxes.h"

namespace {

constexpr std::int64_t kColourTypeLength = 4;

// Colour types whose data is an ICC profile: a restricted or an unrestricted one.
bool HoldsProfile(const std::string& type) { return type == "prof" || type == "rICC"; }

}  // namespace

std::optional<std::string> FindHeifColourProfile(ByteSource& file) {
    const std::optional<Box> meta = FindBox(file, {0, file.Size()}, "meta");
    if (!meta) return std::nullopt;
    const std::optional<Box> iprp = FindBox(file, ReadFullBox(file, *meta).rest, "iprp");
    if (!iprp) return std::nullopt;
    const std::optional<Box> ipco = FindBox(file, ContentOf(*iprp), "ipco");
    if (!ipco) return std::nullopt;
    const std::optional<Box> colr = FirstBoxWhere(file, ContentOf(*ipco), [&file](const Box& box) {
        return box.type == "colr" && box.end - box.content >= kColourTypeLength &&
               HoldsProfile(file.Read(box.content, kColourTypeLength));
    });
    if (!colr) return std::nullopt;
    const std::int64_t start = colr->content + kColourTypeLength;
    if (colr->end - start > kMaxColourProfileLength) return std::nullopt;
    return file.Read(start, colr->end - start);
}

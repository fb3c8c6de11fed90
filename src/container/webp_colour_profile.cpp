// WebP: the ICCP chunk of an extended file, which stands before the picture data.
#include <optional>
#include <string>
#include <string_view>

#include "container/chunk_list.h"
#include "container/colour_profiles.h"
#include "container/format_finders.h"

std::optional<std::string> FindWebpColourProfile(ByteSource& file) {
    constexpr std::string_view kPicture[] = {"VP8 ", "VP8L", "ALPH", "ANIM", "ANMF"};
    const ChunkWalk walk = WalkChunks(file, kRiffChunks, WebpChunks(file), "ICCP", kPicture, {});
    if (!walk.wanted || walk.wanted->data.length > kMaxColourProfileLength) return std::nullopt;
    return file.Read(walk.wanted->data.offset, walk.wanted->data.length);
}

// PNG: the iCCP chunk before the picture data: the profile's name (1 to 79 bytes), a NUL,
// the compression method 0 and the profile as a zlib stream.
#include <optional>
#include <string>
#include <string_view>

#include "container/chunk_list.h"
#include "container/colour_profiles.h"
#include "container/format_finders.h"
#include "container/zlib_stream.h"

namespace {

constexpr std::size_t kMaxNameLength = 79;
constexpr char kDeflate = 0;

}  // namespace

std::optional<std::string> FindPngColourProfile(ByteSource& file) {
    constexpr std::int64_t kSignatureLength = 8;
    constexpr std::string_view kPictureData[] = {"IDAT"};
    const ChunkWalk walk =
        WalkChunks(file, kPngChunks, {kSignatureLength, file.Size()}, "iCCP", kPictureData, "IEND");
    if (!walk.wanted) return std::nullopt;
    const FileRange data = walk.wanted->data;
    // A stream longer than the profile it may give is not read either.
    if (data.length > kMaxColourProfileLength) return std::nullopt;
    const std::string chunk = file.Read(data.offset, data.length);
    const std::size_t nameEnd = chunk.find('\0');
    if (nameEnd == std::string::npos || nameEnd == 0 || nameEnd > kMaxNameLength ||
        nameEnd + 1 >= chunk.size() || chunk[nameEnd + 1] != kDeflate) {
        return std::nullopt;
    }
    return InflateZlib(std::string_view(chunk).substr(nameEnd + 2),
                       static_cast<std::size_t>(kMaxColourProfileLength));
}

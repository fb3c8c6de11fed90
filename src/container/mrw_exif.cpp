// Minolta MRW: the TIFF block that the TTW block of the header holds.
#include "container/byte_fields.h"
#include "container/field_reader.h"
#include "container/format_finders.h"

std::vector<TiffBlock> FindMrwExif(ByteSource& file) {
    // "\0MRM", then the length of the blocks that follow; each block is a name of four bytes,
    // a length and its data.
    constexpr std::int64_t kBlocksStart = 8;
    constexpr int kMaxBlocks = 256;
    const auto blocksLength = static_cast<std::int64_t>(BigEndianNumber(file.View(4, 4)));
    if (blocksLength > file.Size() - kBlocksStart) throw ReadFailure{};
    FieldReader fields(file, kBlocksStart, kBlocksStart + blocksLength);
    for (int seen = 0; fields.Left() > 0; ++seen) {
        if (seen == kMaxBlocks) throw ReadFailure{};
        const std::string name = fields.Bytes(4);
        const auto length = static_cast<std::int64_t>(fields.Number(4));
        if (name == std::string_view("\0TTW", 4)) {
            if (length > fields.Left()) throw ReadFailure{};
            return {{BlockRole::FirstDirectory, {{fields.Position(), length}}}};
        }
        fields.Skip(length);
    }
    return {};
}

/*
 * Steps through resource blocks one by one, reading each header in field order through FieldReader
 * and jumping over the data until the ID matches.
 */
#include "container/image_resources.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "container/field_reader.h"

namespace {

// Photoshop's signature and those of other programs that write resource blocks.
constexpr std::string_view kSignatures[] = {"8BIM", "MeSa", "PHUT", "AgHg", "DCSR"};

}  // namespace

std::optional<FileRange> FindImageResource(ByteSource& file, FileRange section, std::uint64_t id) {
    FieldReader fields(file, section.offset, section.offset + section.length);
    for (int seen = 0; fields.Left() > 0; ++seen) {
        if (seen == kMaxImageResources) throw ReadFailure{};
        const std::string signature = fields.Bytes(4);
        if (std::find(std::begin(kSignatures), std::end(kSignatures), signature) ==
            std::end(kSignatures)) {
            throw ReadFailure{};
        }
        const std::uint64_t resource = fields.Number(2);
        // The name: a length byte and its characters, padded to an even length.
        const auto nameLength = static_cast<std::int64_t>(fields.Number(1));
        // The padding counts the length byte too: a name of 4 characters skips 5 bytes, one of 3
        // skips 3.
        fields.Skip(nameLength + (nameLength % 2 == 0 ? 1 : 0));
        const auto length = static_cast<std::int64_t>(fields.Number(4));
        if (length > fields.Left()) throw ReadFailure{};
        if (resource == id) return FileRange{fields.Position(), length};
        // Data of 5 bytes take up 6, but the last block may lack its padding byte, so the skip
        // stops at the section's end.
        fields.Skip(std::min(fields.Left(), length + length % 2));
    }
    return std::nullopt;
}

/*
 * Reads box headers and walks lists of boxes. ReadBox turns one header into absolute file
 * positions, FirstBoxWhere goes from each box's end to the next, and FindBox is that walk with a
 * type test. To go a level down, the result of ContentOf, or of ReadFullBox where version and
 * flags come first, serves as the next list.
 */
#include "container/iso_boxes.h"

#include "container/field_reader.h"

namespace {

constexpr std::int64_t kHeaderSize = 8;
constexpr std::int64_t kLargeSizeLength = 8;
constexpr std::int64_t kUserTypeLength = 16;

}  // namespace

Box ReadBox(ByteSource& file, std::int64_t position, const BoxList& list) {
    FieldReader fields(file, position, list.end);
    Box box;
    std::uint64_t size = fields.Number(4);
    box.type = fields.Bytes(4);
    if (size == 1) size = fields.Number(static_cast<int>(kLargeSizeLength));
    if (box.type == "uuid") box.userType = fields.Bytes(kUserTypeLength);
    box.content = fields.Position();

    const std::int64_t room = list.end - position;
    // The size counts from the box's start, header included: 8 bytes, or 16 with a 64-bit size,
    // and 16 more for "uuid". A smaller size would put the end before the content and could keep
    // the walk from advancing.
    if (size == 0) {
        box.end = list.end;
    } else if (size < static_cast<std::uint64_t>(box.content - position) ||
               size > static_cast<std::uint64_t>(room)) {
        throw ReadFailure{};
    } else {
        box.end = position + static_cast<std::int64_t>(size);
    }
    return box;
}

std::optional<Box> FirstBoxWhere(ByteSource& file, const BoxList& list,
                                 const std::function<bool(const Box&)>& wanted) {
    std::int64_t position = list.start;
    for (std::int64_t headerBytes = 0; position < list.end;) {
        if (list.end - position < kHeaderSize) throw ReadFailure{};
        Box box = ReadBox(file, position, list);
        headerBytes += box.content - position;
        if (headerBytes > kMostBoxHeaderBytes) throw ReadFailure{};
        if (wanted(box)) return box;
        position = box.end;
    }
    return std::nullopt;
}

std::optional<Box> FindBox(ByteSource& file, const BoxList& list, std::string_view type,
                           std::string_view userType) {
    return FirstBoxWhere(file, list, [&](const Box& box) {
        // A "uuid" search without a userType matches nothing, since such a box always carries 16
        // bytes.
        return box.type == type && (type != "uuid" || box.userType == userType);
    });
}

BoxList ContentOf(const Box& box) { return {box.content, box.end}; }

FullBoxContent ReadFullBox(ByteSource& file, const Box& box) {
    FieldReader fields(file, box.content, box.end);
    const int version = static_cast<int>(fields.Number(1));
    fields.Skip(3);  // flags
    return {version, {fields.Position(), box.end}};
}

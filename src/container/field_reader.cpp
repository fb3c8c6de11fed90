/*
 * Walks a cursor from position_ to end_: Number and Bytes take their bytes through Next, which
 * checks the length before the cursor moves.
 */
#include "container/field_reader.h"

#include <limits>

#include "container/byte_fields.h"

std::string_view FieldReader::Next(std::int64_t length) {
    // Comparing with what is left, not adding to position_ first, keeps a huge length from
    // overflowing the sum.
    if (length < 0 || length > Left()) throw ReadFailure{};
    const std::string_view bytes = file_.View(position_, length);
    position_ += length;
    return bytes;
}

std::string FieldReader::Bytes(std::int64_t length) { return std::string(Next(length)); }

std::uint64_t FieldReader::Number(int width) {
    if (width == 0) return 0;
    if (width < 0 || width > 8) throw ReadFailure{};
    return BigEndianNumber(Next(width));
}

void FieldReader::Skip(std::int64_t length) {
    if (length < 0 || length > Left()) throw ReadFailure{};
    position_ += length;
}

std::int64_t AsPosition(std::uint64_t number) {
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw ReadFailure{};
    }
    return static_cast<std::int64_t>(number);
}

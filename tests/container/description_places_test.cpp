// Putting extended XMP together from its pieces, and the packet-size limit.
#include "container/description_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_byte_source.h"

namespace {

// Extended XMP names its packet by a GUID of 32 characters, so the cases use full-length ones; a
// GUID of 32 'H' stands for a different packet in the same file.
const std::string kGuid(32, 'G');

TEST(DescriptionPlaces, ExtendedXmpIsJoinedOnlyFromPiecesThatFitTogether) {
    // The file's bytes: "abcdefghij" at 0; pieces name parts of it.
    MemoryByteSource file("abcdefghijXYZ");
    // `offset` is the piece's place in the joined packet, while `at` and `length` say where its
    // bytes lie in the file.
    const auto piece = [](std::string guid, std::uint32_t full, std::uint32_t offset,
                          std::int64_t at, std::int64_t length) {
        return ExtendedXmpPiece{std::move(guid), full, offset, {at, length}};
    };
    struct Case {
        const char* name;
        std::vector<ExtendedXmpPiece> pieces;
        std::optional<std::string> joined;
    };
    // A join needs its GUID's pieces, sorted by offset, to cover the full length exactly: 0 to 4
    // and 4 to 10 fill 10 bytes, but 0 to 4 and 5 to 10 leave byte 4 uncovered.
    const Case cases[] = {
        {"in order", {piece(kGuid, 10, 0, 0, 4), piece(kGuid, 10, 4, 4, 6)}, "abcdefghij"},
        {"out of order, another GUID between",
         {piece(kGuid, 10, 4, 4, 6), piece(std::string(32, 'H'), 3, 0, 10, 3), piece(kGuid, 10, 0, 0, 4)},
         "abcdefghij"},
        {"a gap", {piece(kGuid, 10, 0, 0, 4), piece(kGuid, 10, 5, 5, 5)}, std::nullopt},
        {"overlapping", {piece(kGuid, 10, 0, 0, 6), piece(kGuid, 10, 4, 4, 6)}, std::nullopt},
        {"full lengths disagree", {piece(kGuid, 10, 0, 0, 4), piece(kGuid, 11, 4, 4, 6)}, std::nullopt},
        {"beyond the full length", {piece(kGuid, 8, 0, 0, 4), piece(kGuid, 8, 4, 4, 6)}, std::nullopt},
        {"a piece missing at the end", {piece(kGuid, 10, 0, 0, 4)}, std::nullopt},
        {"no piece of the GUID", {piece(std::string(32, 'H'), 3, 0, 10, 3)}, std::nullopt},
        {"a full length over the limit",
         {piece(kGuid, static_cast<std::uint32_t>(kMaxPacketLength) + 1, 0, 0, 4)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pieces that don't fit must give an empty optional, not an exception, which would fail
        // the test here.
        EXPECT_EQ(JoinExtendedXmp(file, c.pieces, kGuid), c.joined);
    }
    // A piece outside the file is a broken file.
    EXPECT_THROW(JoinExtendedXmp(file, {piece(kGuid, 20, 0, 0, 20)}, kGuid), ReadFailure);
}

TEST(DescriptionPlaces, APacketOverTheLimitIsNotRead) {
    // Two bytes over the limit keep the range of `length + 1` inside the file, so its refusal
    // comes from the limit and not from a read past the end.
    MemoryByteSource file(std::string(static_cast<std::size_t>(kMaxPacketLength) + 2, 'x'));
    const auto length = kMaxPacketLength;
    // The limit is inclusive: a packet of exactly this length is still read.
    EXPECT_EQ(ReadPacket(file, {{{0, length}}, false})->size(), static_cast<std::size_t>(length));
    EXPECT_FALSE(ReadPacket(file, {{{0, length + 1}}, false}));
    // Pieces that are together over the limit.
    EXPECT_FALSE(ReadPacket(file, {{{0, length}, {0, 1}}, false}));
    // A zlib stream that is no stream.
    EXPECT_FALSE(ReadPacket(file, {{{0, 100}}, true}));
}

}  // namespace

// Putting extended XMP together from its pieces, the packet-size limit, and the places of a
// PSD file's resources.
#include "container/description_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/container_files.h"
#include "support/description_files.h"
#include "support/memory_byte_source.h"

namespace {

using namespace fixture;

const std::string kGuid(32, 'G');

TEST(DescriptionPlaces, ExtendedXmpIsJoinedOnlyFromPiecesThatFitTogether) {
    // The file's bytes: "abcdefghij" at 0; pieces name parts of it.
    MemoryByteSource file("abcdefghijXYZ");
    const auto piece = [](std::string guid, std::uint32_t full, std::uint32_t offset,
                          std::int64_t at, std::int64_t length) {
        return ExtendedXmpPiece{std::move(guid), full, offset, {at, length}};
    };
    struct Case {
        const char* name;
        std::vector<ExtendedXmpPiece> pieces;
        std::optional<std::string> joined;
    };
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
        EXPECT_EQ(JoinExtendedXmp(file, c.pieces, kGuid), c.joined);
    }
    // A piece outside the file is a broken file.
    EXPECT_THROW(JoinExtendedXmp(file, {piece(kGuid, 20, 0, 0, 20)}, kGuid), ReadFailure);
}

TEST(DescriptionPlaces, APacketOverTheLimitIsNotRead) {
    MemoryByteSource file(std::string(static_cast<std::size_t>(kMaxPacketLength) + 2, 'x'));
    const auto length = kMaxPacketLength;
    EXPECT_EQ(ReadPacket(file, {{{0, length}}, false})->size(), static_cast<std::size_t>(length));
    EXPECT_FALSE(ReadPacket(file, {{{0, length + 1}}, false}));
    // Pieces that are together over the limit.
    EXPECT_FALSE(ReadPacket(file, {{{0, length}, {0, 1}}, false}));
    // A zlib stream that is no stream.
    EXPECT_FALSE(ReadPacket(file, {{{0, 100}}, true}));
}

// The bytes of the place, or "none".
std::string Bytes(ByteSource& file, const std::optional<PacketPlace>& place) {
    if (!place) return "none";
    return ReadPacket(file, *place).value_or("unread");
}

TEST(DescriptionPlaces, APsdFileGivesItsXmpAndIptcResources) {
    const struct {
        const char* name;
        std::string file;
        std::string xmp;
        std::string iptc;
    } cases[] = {
        {"both, behind the EXIF data and the thumbnail",
         PsdFile("II*\0\x08\0\0\0", "thumb", 16, "8BIM",
                 ImageResource(0x0424, "<x:xmpmeta/>") + ImageResource(0x0404, "odd")),
         "<x:xmpmeta/>", "odd"},
        {"IPTC alone, the first of two", PsdFile({}, {}, 16, "8BIM",
                                                 ImageResource(0x0404, "iptc") +
                                                     ImageResource(0x0404, "second")),
         "none", "iptc"},
        {"neither", PsdFile("II*\0\x08\0\0\0"), "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryByteSource file(c.file);
        const DescriptionPlaces places = FindDescriptionPlaces(file, ContainerKind::Psd);
        EXPECT_EQ(Bytes(file, places.xmp), c.xmp);
        EXPECT_EQ(Bytes(file, places.iptc), c.iptc);
    }
    // A resources section longer than the file, or a block of no known signature.
    std::string longer = PsdFile({});
    longer[30] = '\x7F';
    MemoryByteSource tooLong(longer);
    EXPECT_THROW(FindDescriptionPlaces(tooLong, ContainerKind::Psd), ReadFailure);
    MemoryByteSource unknown(PsdFile({}, {}, 16, "8BIX"));
    EXPECT_THROW(FindDescriptionPlaces(unknown, ContainerKind::Psd), ReadFailure);
}

}  // namespace

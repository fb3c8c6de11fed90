// Where each container keeps its colour profile, and which profiles are not read.
#include "container/colour_profiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/colour_profile_files.h"
#include "support/container_files.h"
#include "support/jpeg_segment_files.h"
#include "metadata/memory_byte_source.h"

namespace {

using namespace std::string_literals;
using namespace fixture;
using fixture::Box;  // not the search's own Box

// The joining test cuts this into pieces of 100 bytes and needs three of them, so a change of the
// text must keep the length within 201 to 300 bytes.
const std::string kProfile = ColourProfile(TextDescription("sRGB IEC61966-2.1"));

// The kind is passed in and not recognised from the bytes, so a test can pair a file with another
// kind.
std::optional<std::string> Find(const std::string& bytes, ContainerKind kind) {
    MemoryByteSource file(bytes);
    return FindColourProfile(file, kind);
}

// The profile that the APP2 segments give, in the order they are listed.
std::optional<std::string> Joined(const std::vector<std::string>& segments) {
    MemoryByteSource file(JpegFileWithSegments(segments));
    return JoinColourProfile(file, ReadJpegSegments(file).iccPieces);
}

TEST(JoinColourProfile, PiecesArePutTogetherByTheirNumbers) {
    const std::vector<std::string> pieces = IccSegments(kProfile, 100);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(Joined(pieces), kProfile);
    EXPECT_EQ(Joined({pieces[2], pieces[0], pieces[1]}), kProfile);
    EXPECT_EQ(Joined(IccSegments(kProfile, 1000)), kProfile);

    std::vector<std::string> otherCount = pieces;
    // The segment starts with its marker and length, 4 bytes, then the 12 bytes "ICC_PROFILE" with
    // its NUL, then the piece's number at 12 and the count at 13.
    otherCount[1][4 + 13] = '\x04';  // the number of pieces of the second
    // In turn: a gap, a number given twice in place of the third, a piece too many, counts that
    // disagree, a profile without bytes, and no segments at all. None yields a partial profile.
    const std::vector<std::vector<std::string>> refused = {
        {pieces[0], pieces[2]},
        {pieces[0], pieces[1], pieces[1]},
        {pieces[0], pieces[1], pieces[2], pieces[2]},
        otherCount,
        {IccSegments("", 1)},
        {},
    };
    for (const auto& segments : refused) EXPECT_EQ(Joined(segments), std::nullopt);
}

TEST(JoinColourProfile, AProfileLongerThanTheLimitIsNotRead) {
    // A JPEG segment's length field has two bytes and counts itself, which leaves 65533 bytes;
    // 65000 fits together with the 14 bytes of ICC header.
    constexpr std::size_t kPieceLength = 65000;
    const std::string fits(kMaxColourProfileLength, 'p');
    EXPECT_EQ(Joined(IccSegments(fits, kPieceLength)), fits);
    EXPECT_EQ(Joined(IccSegments(fits + "p", kPieceLength)), std::nullopt);
}

// The first four characters of the box's content tell which kind of colour description follows.
std::string Colr(std::string_view type, std::string_view data) {
    return Box("colr", std::string(type) + std::string(data));
}

TEST(FindColourProfile, HeifKeepsItInAColourBoxOfTheItemProperties) {
    const std::string nclx = Colr("nclx", "\0\x01\0\x0D\0\x01\x80"s);
    const std::string ispe = FullBox("ispe", 0, std::string(8, '\0'));
    struct Case {
        const char* name;
        std::string properties;
        std::optional<std::string> profile;
    };
    // An nclx box describes colour by code numbers and holds no profile, so the search must pass
    // over it and go on to the next colour box. A profile beyond the limit counts as none and
    // raises no error.
    const Case cases[] = {
        {"prof", ispe + Colr("prof", kProfile), kProfile},
        {"rICC behind nclx", nclx + Colr("rICC", kProfile), kProfile},
        {"nclx alone", nclx + ispe, std::nullopt},
        {"no properties", "", std::nullopt},
        {"too long", Colr("prof", std::string(kMaxColourProfileLength + 1, 'p')), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeifLayout layout;
        layout.properties = c.properties;
        EXPECT_EQ(Find(HeifFile(HeifExifItem("II*\0"s), layout), ContainerKind::Heif), c.profile);
    }
    // The box claims FFFF hex bytes, far more than there are. Broken framing raises ReadFailure,
    // unlike a profile that is merely absent or too long.
    HeifLayout broken;
    broken.properties = BoxWithSize(0xFFFF, "colr", "prof");
    EXPECT_THROW(Find(HeifFile("", broken), ContainerKind::Heif), ReadFailure);
}

// The chunk holds a name ended by a NUL, one byte for the compression method, then the compressed
// profile.
std::string Iccp(std::string_view name, char method, const std::string& stream) {
    return PngChunk("iCCP", std::string(name) + '\0' + method + stream);
}

TEST(FindColourProfile, PngKeepsItInflatedInTheIccpChunkBeforeThePicture) {
    const std::string header = PngChunk("IHDR", std::string(13, '\0'));
    const std::string picture = PngChunk("IDAT", "picture");
    const std::string end = PngChunk("IEND", "");
    const std::string stream = ZlibStream(kProfile);
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::optional<std::string> profile;
    };
    // PNG allows names of 1 to 79 bytes, so the empty one and the one of 80 lie just outside, and
    // it defines no method but 0. The limit applies to the inflated length: a run of zeros packs
    // into a small chunk, so the chunk's own size would not reveal it. Each fault in the chunk
    // gives no profile and no exception.
    const Case cases[] = {
        {"before the picture", {header, Iccp("ICC Profile", 0, stream), picture, end}, kProfile},
        {"behind the picture", {header, picture, Iccp("ICC Profile", 0, stream), end},
         std::nullopt},
        {"no name", {header, Iccp("", 0, stream), picture, end}, std::nullopt},
        {"a name too long", {header, Iccp(std::string(80, 'n'), 0, stream), picture, end},
         std::nullopt},
        {"another compression method", {header, Iccp("p", 1, stream), picture, end}, std::nullopt},
        {"a stream cut short", {header, Iccp("p", 0, stream.substr(0, 40)), picture, end},
         std::nullopt},
        {"a broken stream", {header, Iccp("p", 0, "not zlib"), picture, end}, std::nullopt},
        {"a stream that inflates beyond the limit",
         {header, Iccp("p", 0, ZlibStream(std::string(kMaxColourProfileLength + 1, '\0'))),
          picture, end},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Find(PngFileWithChunks(c.chunks), ContainerKind::Png), c.profile);
    }
    // Exactly the limit is still read; one byte more is refused above.
    const std::string fits(kMaxColourProfileLength, '\0');
    EXPECT_EQ(Find(PngFileWithChunks({header, Iccp("p", 0, ZlibStream(fits)), picture, end}),
                   ContainerKind::Png),
              fits);
}

TEST(FindColourProfile, WebpKeepsItInTheIccpChunkBeforeThePicture) {
    const std::string header = RiffChunk("VP8X", std::string(10, '\0'));
    const std::string picture = RiffChunk("VP8 ", "picture");
    const std::string iccp = RiffChunk("ICCP", kProfile);
    EXPECT_EQ(Find(WebpFileWithChunks({header, iccp, picture}), ContainerKind::Webp), kProfile);
    EXPECT_EQ(Find(WebpFileWithChunks({header, picture, iccp}), ContainerKind::Webp), std::nullopt);
    // ALPH already belongs to the picture, so the search ends there and does not reach the profile
    // behind it.
    EXPECT_EQ(Find(WebpFileWithChunks({header, RiffChunk("ALPH", "a"), iccp, picture}),
                   ContainerKind::Webp),
              std::nullopt);
}

// The JPEG bytes do carry a profile, yet the search gives none: for JPEG it is put together by
// JoinColourProfile from the APP2 segments. The other two kinds get bytes that do not fit them and
// must not throw.
TEST(FindColourProfile, OtherContainersHaveNoneToFind) {
    for (const ContainerKind kind :
         {ContainerKind::Jpeg, ContainerKind::Tiff, ContainerKind::Cr3}) {
        EXPECT_EQ(Find(JpegFileWithSegments(IccSegments(kProfile, 100)), kind), std::nullopt);
    }
}

}  // namespace

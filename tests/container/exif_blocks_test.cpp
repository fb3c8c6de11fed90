// Where the EXIF blocks of each container lie, and which framing is refused.
#include "container/exif_blocks.h"
#include "container/chunk_list.h"
#include "container/iso_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/container_files.h"
#include "support/exif_builder.h"
#include "metadata/memory_byte_source.h"
#include "support/huge_byte_source.h"

namespace {

using namespace std::string_literals;
using namespace fixture;
using fixture::Box;  // not the search's own Box

// A TIFF with one text entry in its first directory. The byte order changes the bytes but not the
// content, which lets tests tell two such blocks apart.
std::string SmallTiff(Order order = Order::LittleEndian) {
    ExifBuilder exif(order);
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    return exif.Tiff();
}

// The source lives only as long as this call; the blocks are used afterwards as offsets into the
// caller's string.
std::vector<TiffBlock> Find(const std::string& bytes, ContainerKind kind) {
    MemoryByteSource file(bytes);
    return FindExifBlocks(file, kind);
}

// The bytes a block's pieces hold, in order.
std::string BlockBytes(const std::string& file, const TiffBlock& block) {
    std::string bytes;
    for (const FileRange& piece : block.pieces) {
        // substr shortens a piece that runs past the end, so the comparison with the expected
        // bytes fails; an offset beyond the end throws.
        bytes += file.substr(static_cast<std::size_t>(piece.offset),
                             static_cast<std::size_t>(piece.length));
    }
    return bytes;
}

// The one block of a file, which must be the first directory's and hold exactly `tiff`.
void ExpectOneBlock(const std::string& file, ContainerKind kind, const std::string& tiff) {
    const std::vector<TiffBlock> blocks = Find(file, kind);
    // A failed ASSERT leaves this helper only, not the test that called it; it guards the
    // blocks[0] below.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].role, BlockRole::FirstDirectory);
    EXPECT_FALSE(blocks[0].separateDirectories);
    EXPECT_EQ(BlockBytes(file, blocks[0]), tiff);
}

// The bytes with the `width` bytes at `at` replaced by `number`, big-endian.
std::string WithNumber(std::string bytes, std::size_t at, std::uint64_t number, int width = 4) {
    // The highest byte goes first: width 2 and number 1 write 00 01. The string is taken by value,
    // so the caller's good file stays as it was for the next case.
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<char>(number >> (8 * (width - 1 - i)));
    return bytes;
}

// The bytes with the RIFF size set to what follows it.
std::string WithRiffSize(std::string bytes, std::uint64_t fileSize) {
    // RIFF keeps its size in bytes 4 to 7, lowest byte first, and does not count the first eight
    // bytes: a file of 1000 bytes stores 992, as E0 03 00 00.
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((fileSize - 8) >> (8 * i));
    return bytes;
}

std::uint32_t NumberAt(const std::string& bytes, std::size_t at) {
    std::uint32_t number = 0;
    // Without the cast a byte above 0x7F could be sign-extended and overwrite the higher bits.
    for (int i = 0; i < 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

// Where the first box of the type starts.
std::size_t BoxAt(const std::string& file, const std::string& type) { return file.find(type) - 4; }
// Good for boxes with a plain 32-bit size; a size of 0 or 1 has another meaning there. The type
// must occur in the file, and its first occurrence must be the box itself, because BoxAt is a bare
// text search minus the four size bytes.
std::size_t BoxEnd(const std::string& file, const std::string& type) {
    return BoxAt(file, type) + NumberAt(file, BoxAt(file, type));
}

TEST(FindExifBlocks, ATiffFileIsOneBlockFromItsStart) {
    const std::string tiff = SmallTiff(Order::BigEndian);
    const std::vector<TiffBlock> blocks = Find(tiff, ContainerKind::Tiff);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].pieces,
              (std::vector<FileRange>{{0, static_cast<std::int64_t>(tiff.size())}}));
}

struct HeifCase {
    const char* name;
    HeifLayout layout;
};

// The sizes are in bytes, and 0 leaves the field out.
HeifLayout Layout(int version, int offsetSize, int lengthSize, int baseOffsetSize, int indexSize,
                  bool inIdat, int extents, int infeVersion = 2) {
    HeifLayout layout;
    layout.ilocVersion = version;
    layout.offsetSize = offsetSize;
    layout.lengthSize = lengthSize;
    layout.baseOffsetSize = baseOffsetSize;
    layout.indexSize = indexSize;
    layout.inIdat = inIdat;
    layout.extents = extents;
    layout.infeVersion = infeVersion;
    return layout;
}

const HeifCase kHeifCases[] = {
    {"iloc 0, 32-bit offsets", Layout(0, 4, 4, 0, 0, false, 1)},
    {"iloc 0, 64-bit offsets and lengths", Layout(0, 8, 8, 0, 0, false, 1)},
    {"iloc 0, base offset only", Layout(0, 0, 4, 4, 0, false, 1)},
    {"iloc 0, no lengths: to the end of the file", Layout(0, 4, 0, 0, 0, false, 1)},
    {"iloc 1, base offset and index", Layout(1, 4, 4, 8, 4, false, 1)},
    {"iloc 1, in idat", Layout(1, 4, 4, 0, 0, true, 1)},
    {"iloc 1, in idat, no lengths: to the end of idat", Layout(1, 4, 0, 0, 0, true, 1)},
    {"iloc 2, 32-bit item IDs, infe 3", Layout(2, 4, 4, 0, 8, false, 1, 3)},
    {"three extents", Layout(1, 4, 4, 0, 0, false, 3)},
    {"three extents with a base offset", Layout(1, 4, 4, 4, 0, false, 3)},
    {"three extents in idat", Layout(2, 8, 4, 0, 0, true, 3)},
    {"5,000 items before the Exif item", [] {
         HeifLayout layout = Layout(1, 4, 4, 0, 0, false, 1);
         layout.otherItems = 5000;
         return layout;
     }()},
    {"65,000 items in a version 2 box", [] {
         HeifLayout layout = Layout(2, 4, 4, 0, 0, false, 1, 3);
         layout.otherItems = 65000;
         return layout;
     }()},
};

// The item starts with a field telling where the TIFF begins; the expected bytes are the TIFF
// alone, so that lead must be skipped even when the item is split into extents.
TEST(FindExifBlocks, AHeifExifItemIsFoundInEveryLayout) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        const std::string tiff = SmallTiff(order);
        for (const HeifCase& c : kHeifCases) {
            SCOPED_TRACE(c.name);
            const std::string file = HeifFile(HeifExifItem(tiff), c.layout);
            ExpectOneBlock(file, ContainerKind::Heif, tiff);
        }
    }
}

TEST(FindExifBlocks, AHeifBlockInOnePieceStartsAtItsByteOrderMark) {
    const std::string tiff = SmallTiff();
    const std::string file = HeifFile(HeifExifItem(tiff));
    const std::vector<TiffBlock> blocks = Find(file, ContainerKind::Heif);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].pieces.size(), 1u);
    // The last occurrence of the TIFF's bytes is the stored item; the block has to start there and
    // not at the item's first byte.
    EXPECT_EQ(blocks[0].pieces[0].offset, static_cast<std::int64_t>(file.rfind(tiff)));

    // The offset field counts from its own end to the TIFF header; there may be other bytes.
    std::string item = HeifExifItem(tiff);
    // Nine is the six bytes that already stood between the field and the header plus the three put
    // in below.
    item.replace(0, 4, "\0\0\0\x09"s);
    item.insert(4, "xyz");
    ExpectOneBlock(HeifFile(item), ContainerKind::Heif, tiff);
}

// The result follows the walk's order, not the file's: stored as 3, 1, 4, 5, 2, the blocks come
// back as 1, 2, 3, 4 and CMT5 is dropped. `first` and `exif` hold the same entry in different byte
// orders, so swapping them fails on the content.
TEST(FindExifBlocks, ACr3FileGivesItsFourBlocksInWalkOrder) {
    const std::string first = SmallTiff(Order::LittleEndian);
    const std::string exif = SmallTiff(Order::BigEndian);
    const std::string makerNote = ExifBuilder().Tiff();
    const std::string gps = ExifBuilder(Order::BigEndian).Tiff();
    // Stored out of order, with a block the walk does not know.
    const std::string file = Cr3File({Box("CMT3", makerNote), Box("CMT1", first),
                                      Box("CMT4", gps), Box("CMT5", "?"), Box("CMT2", exif)});
    const std::vector<TiffBlock> blocks = Find(file, ContainerKind::Cr3);
    ASSERT_EQ(blocks.size(), 4u);
    const BlockRole roles[] = {BlockRole::FirstDirectory, BlockRole::ExifDirectory,
                               BlockRole::MakerNote, BlockRole::GpsDirectory};
    const std::string* contents[] = {&first, &exif, &makerNote, &gps};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(blocks[i].role, roles[i]);
        EXPECT_TRUE(blocks[i].separateDirectories);
        EXPECT_EQ(BlockBytes(file, blocks[i]), *contents[i]);
    }
    // A file with just one of the boxes is accepted; the others are not required.
    EXPECT_EQ(Find(Cr3File({Box("CMT2", exif)}), ContainerKind::Cr3).size(), 1u);
}

// A PNG with its header and a picture of more chunks than the walk steps over, whose end is
// searched instead; `behind` follows the picture.
std::string PngWithManyPictureChunks(const std::vector<std::string>& behind) {
    std::vector<std::string> chunks{PngChunk("IHDR", std::string(13, '\0'))};
    chunks.insert(chunks.end(), 1100, PngChunk("IDAT", Filler(10)));
    chunks.insert(chunks.end(), behind.begin(), behind.end());
    return PngFileWithChunks(chunks);
}

TEST(FindExifBlocks, APngEXifChunkIsFoundBeforeOrBehindThePicture) {
    const std::string tiff = SmallTiff(Order::BigEndian);
    // Pictures of one chunk and of 25 are stepped over.
    for (const std::size_t pictureSize : {std::size_t{100}, std::size_t{200'000}}) {
        SCOPED_TRACE(pictureSize);
        ExpectOneBlock(PngFile(tiff, ChunkPlace::BeforePicture, pictureSize), ContainerKind::Png,
                       tiff);
        ExpectOneBlock(PngFile(tiff, ChunkPlace::BehindPicture, pictureSize), ContainerKind::Png,
                       tiff);
        ExpectOneBlock(PngFile("Exif\0\0"s + tiff, ChunkPlace::BehindPicture, pictureSize),
                       ContainerKind::Png, tiff);
    }
    // Behind a picture of many chunks the end is searched; a block larger than the first look
    // there takes the second.
    ExpectOneBlock(PngWithManyPictureChunks({PngChunk("eXIf", tiff), PngChunk("IEND", "")}),
                   ContainerKind::Png, tiff);
    ExifBuilder large;
    large.Add(large.First(), 0x9286, Undefined(std::string(40'000, 'c')));
    ExpectOneBlock(
        PngWithManyPictureChunks({PngChunk("eXIf", large.Tiff()), PngChunk("IEND", "")}),
        ContainerKind::Png, large.Tiff());
    // Chunk names inside the picture data are no chunks: only a chain of chunks up to the
    // end counts.
    const std::string fake = PngChunk("eXIf", tiff);
    const std::string file =
        PngFileWithChunks({PngChunk("IHDR", std::string(13, '\0')), PngChunk("IDAT", fake + "rest"),
                           PngChunk("IEND", "")});
    EXPECT_TRUE(Find(file, ContainerKind::Png).empty());
    // Nor, behind a picture of a few chunks (they are stepped over), one whose chain happens
    // to reach the end: an empty eXIf header as the picture data's last bytes, which the
    // picture's checksum ends, before the real chunk.
    const std::string trap = PngFileWithChunks(
        {PngChunk("IHDR", std::string(13, '\0')), PngChunk("IDAT", Filler(100) + "\0\0\0\0eXIf"s),
         PngChunk("eXIf", tiff), PngChunk("IEND", "")});
    ExpectOneBlock(trap, ContainerKind::Png, tiff);
}

// Long lists of chunks are legal: what bounds a walk is the bytes it reads, and the search
// behind the picture looks at each place of the file's end once.
TEST(FindExifBlocks, LongChunkListsAreWalkedAndTheirEndSearchedOnce) {
    const std::string tiff = SmallTiff();
    const std::string header = PngChunk("IHDR", std::string(13, '\0'));
    const std::string picture = PngChunk("IDAT", Filler(1000));
    const std::vector<std::string> texts(100'000, PngChunk("tEXt", "k\0v"));

    std::vector<std::string> before{header};
    before.insert(before.end(), texts.begin(), texts.end());
    before.push_back(PngChunk("eXIf", tiff));
    before.push_back(picture);
    ExpectOneBlock(PngFileWithChunks(before), ContainerKind::Png, tiff);

    // 70 KB of text behind the picture, then the eXIf chunk.
    const std::string behind =
        PngFileWithChunks({header, picture, PngChunk("iTXt", std::string(70'000, 't')),
                           PngChunk("eXIf", tiff), PngChunk("IEND", "")});
    ExpectOneBlock(behind, ContainerKind::Png, tiff);

    // 80,000 empty eXIf chunks behind a picture of many chunks, whose chain breaks at the very
    // end: every one is a candidate of the search at the end, and none reaches the end.
    std::string chain = PngWithManyPictureChunks({});
    for (int i = 0; i < 80'000; ++i) chain += PngChunk("eXIf", "");
    chain += "end";
    EXPECT_TRUE(Find(chain, ContainerKind::Png).empty());
}

// An Exif item of 2 MiB may lie in a thousand pieces; the same 2 MiB listed a thousand times
// would make a block of 2 GiB from a file of 2 MB, and is refused.
TEST(FindExifBlocks, AnItemInAThousandPiecesIsFoundButOneExtentRepeatedIsRefused) {
    const std::string tiff = SmallTiff() + std::string(2 << 20, 'x');
    const std::string item = HeifExifItem(tiff);
    HeifLayout pieces = Layout(0, 4, 4, 0, 0, false, 1024);
    ExpectOneBlock(HeifFile(item, pieces), ContainerKind::Heif, tiff);
    ASSERT_EQ(Find(HeifFileRepeatingExtent(item, 1), ContainerKind::Heif).size(), 1u);
    EXPECT_THROW(Find(HeifFileRepeatingExtent(item, 1024), ContainerKind::Heif), ReadFailure);
}

TEST(FindExifBlocks, AWebpExifChunkIsFoundWithOrWithoutItsIdentifier) {
    const std::string tiff = SmallTiff();
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        ExpectOneBlock(WebpFile(tiff, animated, 100'000), ContainerKind::Webp, tiff);
        ExpectOneBlock(WebpFile("Exif\0\0"s + tiff, animated, 100'000), ContainerKind::Webp, tiff);
        // The padding byte of an odd last chunk left out.
        std::string unpadded = WebpFile(tiff + "x", animated);
        unpadded.pop_back();
        ExpectOneBlock(WithRiffSize(unpadded, unpadded.size()), ContainerKind::Webp, tiff + "x");
    }
}

// An animation's frames are stepped over, a header read each, while they average a kibibyte or
// more; behind smaller ones the end is searched, as a step costs about what a kibibyte does.
// Either way the chunk is the one behind the frames, not a chunk name inside their data.
TEST(FindExifBlocks, AnAnimationsFramesAreSteppedOverWhileTheyAreLarge) {
    const std::string tiff = SmallTiff();
    const std::string decoy = RiffChunk("EXIF", "not the block");
    const struct {
        int frames;
        std::size_t frameSize;
        bool stepped;
    } cases[] = {{40, 60'000, true}, {300, 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameSize);
        std::vector<std::string> chunks = {RiffChunk("VP8X", std::string(10, '\0')),
                                           RiffChunk("ANIM", std::string(6, '\0'))};
        for (int i = 0; i < c.frames; ++i) {
            chunks.push_back(RiffChunk("ANMF", decoy + Filler(c.frameSize - decoy.size())));
        }
        chunks.push_back(RiffChunk("EXIF", tiff));
        const std::string webp = WebpFileWithChunks(chunks);
        HugeByteSource file(webp, static_cast<std::int64_t>(webp.size()), "");
        const std::vector<TiffBlock> blocks = FindExifBlocks(file, ContainerKind::Webp);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(BlockBytes(webp, blocks[0]), tiff);
        if (c.stepped) {
            EXPECT_LT(file.bytesRead, 4 * 1024);
        } else {
            EXPECT_GE(file.bytesRead, kShortTailLength);
        }
    }
}

TEST(FindExifBlocks, BoxSizesOf64BitsAndToTheEndAreRead) {
    // An item in idat stays where it is in its box, wherever the boxes are moved.
    const std::string tiff = SmallTiff();
    // The item has to be in idat, since its offset counts from there. Offsets counted from the
    // file's start would be wrong once the larger box headers below push everything back.
    const std::string file = HeifFile(HeifExifItem(tiff), Layout(1, 4, 4, 0, 0, true, 1));
    const std::size_t meta = BoxAt(file, "meta");
    const std::size_t mdat = BoxAt(file, "mdat");
    // The boxes are taken apart by position: eight header bytes are skipped each time, and ftyp,
    // meta and mdat must follow one another in this order. The mdat size of 0 means up to the end
    // of the file.
    const std::string changed = LargeSizeBox("ftyp", file.substr(8, meta - 8)) +
                                LargeSizeBox("meta", file.substr(meta + 8, mdat - meta - 8)) +
                                BoxWithSize(0, "mdat", file.substr(mdat + 8));
    ExpectOneBlock(changed, ContainerKind::Heif, tiff);
    const std::vector<TiffBlock> blocks = Find(changed, ContainerKind::Heif);
    EXPECT_EQ(blocks[0].pieces[0].offset, static_cast<std::int64_t>(changed.find(tiff)));
}

// Sound framing without a block gives an empty list, in contrast to broken framing, which throws.
// The rows also hold blocks in places that do not count: a level too deep, under a foreign uuid or
// behind IEND.
TEST(FindExifBlocks, AContainerWithoutAnExifBlockGivesNone) {
    const struct {
        const char* name;
        std::string bytes;
        ContainerKind kind;
    } cases[] = {
        {"HEIF without an Exif item", HeifFile(""), ContainerKind::Heif},
        {"HEIF without a meta box", Box("ftyp", "heic\0\0\0\0"s) + Box("mdat", "x"),
         ContainerKind::Heif},
        {"HEIF with its meta box nested one level too deep",
         Box("ftyp", "heic\0\0\0\0"s) + Box("moov", HeifFile(HeifExifItem(SmallTiff())).substr(24)),
         ContainerKind::Heif},
        {"CR3 without CMT boxes", Cr3File({}), ContainerKind::Cr3},
        {"CR3 whose CMT boxes sit one level too deep",
         Cr3File({Box("CTBO", Box("CMT1", SmallTiff()))}), ContainerKind::Cr3},
        {"CR3 with another uuid box",
         Box("ftyp", "crx \0\0\0\1"s) +
             Box("moov", Box("uuid", std::string(16, 'x') + Box("CMT1", SmallTiff()))),
         ContainerKind::Cr3},
        {"PNG", PngFile(""), ContainerKind::Png},
        {"PNG ending after its header chunk",
         PngFileWithChunks({PngChunk("IHDR", std::string(13, '\0'))}), ContainerKind::Png},
        {"PNG with eXIf behind IEND",
         PngFileWithChunks({PngChunk("IEND", ""), PngChunk("eXIf", SmallTiff())}),
         ContainerKind::Png},
        {"WebP", WebpFile(""), ContainerKind::Webp},
        {"animated WebP", WebpFile("", true, 20'000), ContainerKind::Webp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Find(c.bytes, c.kind).empty());
    }
}

TEST(FindExifBlocks, FramingThatCannotBeReadFails) {
    const std::string tiff = SmallTiff();
    const std::string heif = HeifFile(HeifExifItem(tiff));
    const std::string idatHeif = HeifFile(HeifExifItem(tiff), Layout(1, 4, 4, 0, 0, true, 1));
    const std::string cr3 = Cr3File({Box("CMT1", tiff)});
    const std::string png = PngFile(tiff, ChunkPlace::BehindPicture, 20'000);
    const std::string webp = WebpFile(tiff, false, 1000);

    std::string tooManyBoxes = Box("ftyp", "heic\0\0\0\0"s);
    for (std::int64_t i = 0; i <= kMostBoxHeaderBytes / 8; ++i) tooManyBoxes += Box("free", "");
    tooManyBoxes += heif.substr(BoxAt(heif, "meta"));
    std::string tooManyChunks = "\x89PNG\r\n\x1A\n"s;
    for (std::int64_t i = 0; i <= kMostChunkHeaderBytes / 8; ++i) {
        tooManyChunks += PngChunk("tEXt", "");
    }
    tooManyChunks += PngChunk("eXIf", tiff);

    // The Exif item is the last entry of the iloc box: its extent's offset and length fields
    // are the box's last eight bytes, behind its data reference and extent count.
    const std::size_t iloc = BoxAt(heif, "iloc");
    const std::size_t exifExtent = BoxEnd(heif, "iloc") - 8;
    const std::size_t idatExtent = BoxEnd(idatHeif, "iloc") - 8;
    const std::size_t ilocItemCount = iloc + 14;  // behind the sizes of a version 0 box
    const std::size_t ilocSizes = iloc + 12;
    // An Exif item of two extents whose second repeats the first.
    const std::string twoPieces = HeifFile(HeifExifItem(tiff), Layout(0, 4, 4, 0, 0, false, 2));
    const std::size_t secondExtent = BoxEnd(twoPieces, "iloc") - 8;
    const std::string overlapping =
        twoPieces.substr(0, secondExtent) + twoPieces.substr(secondExtent - 8, 8) +
        twoPieces.substr(secondExtent + 8);

    const struct {
        const char* name;
        std::string bytes;
        ContainerKind kind;
    } cases[] = {
        {"HEIF cut inside its meta box", heif.substr(0, BoxAt(heif, "iloc") + 4),
         ContainerKind::Heif},
        {"HEIF meta box larger than the file", WithNumber(heif, BoxAt(heif, "meta"), 0x7FFFFFF0),
         ContainerKind::Heif},
        {"HEIF iinf box larger than its meta box", WithNumber(heif, BoxAt(heif, "iinf"), 0x10000),
         ContainerKind::Heif},
        {"HEIF box smaller than its header", WithNumber(heif, BoxAt(heif, "hdlr"), 7),
         ContainerKind::Heif},
        {"HEIF 64-bit box size smaller than its header",
         Box("ftyp", "heic\0\0\0\0"s) + "\0\0\0\1meta"s + std::string(7, '\0') + "\x0F"s,
         ContainerKind::Heif},
        {"HEIF with a header cut short at the end of a list",
         Box("ftyp", "heic\0\0\0\0"s) + "\0\0\0"s, ContainerKind::Heif},
        {"HEIF with too many boxes", tooManyBoxes, ContainerKind::Heif},
        {"HEIF item offset outside the file", WithNumber(heif, exifExtent, 0x00FFFFF0),
         ContainerKind::Heif},
        {"HEIF item length outside the file", WithNumber(heif, exifExtent + 4, 0x00FFFFF0),
         ContainerKind::Heif},
        {"HEIF item extents that overlap", overlapping, ContainerKind::Heif},
        {"HEIF item extents that overlap in part",
         WithNumber(overlapping, secondExtent, NumberAt(overlapping, secondExtent) - 1),
         ContainerKind::Heif},
        {"HEIF item in idat outside idat", WithNumber(idatHeif, idatExtent, 0x1000),
         ContainerKind::Heif},
        {"HEIF item in another file", WithNumber(heif, exifExtent - 4, 1, 2), ContainerKind::Heif},
        {"HEIF Exif item without a location", WithNumber(heif, ilocItemCount, 1, 2),
         ContainerKind::Heif},
        {"HEIF iloc field size of 2", WithNumber(heif, ilocSizes, 0x24, 1), ContainerKind::Heif},
        {"CR3 moov box larger than the file", WithNumber(cr3, BoxAt(cr3, "moov"), 0x7FFFFFF0),
         ContainerKind::Cr3},
        {"CR3 CMT1 box larger than the uuid box", WithNumber(cr3, BoxAt(cr3, "CMT1"), 0x10000),
         ContainerKind::Cr3},
        {"PNG chunk longer than the file", WithNumber(png, 8, 0x00100000), ContainerKind::Png},
        {"PNG chunk length beyond 2^31", WithNumber(png, 8, 0x80000000), ContainerKind::Png},
        {"PNG cut inside a chunk header", png.substr(0, 8 + 25 + 5), ContainerKind::Png},
        {"PNG with too many chunks", tooManyChunks, ContainerKind::Png},
        {"WebP chunk longer than the RIFF", WithNumber(webp, 16, 0xF0FF0000), ContainerKind::Webp},
        {"WebP cut inside its picture", webp.substr(0, 200), ContainerKind::Webp},
        {"WebP RIFF size too small for its form type", WithRiffSize(webp, 10), ContainerKind::Webp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Find(c.bytes, c.kind), ReadFailure);
    }
}

TEST(FindExifBlocks, TheCostDoesNotDependOnTheFilesSize) {
    constexpr std::int64_t kSize = std::int64_t{1} << 30;
    const std::string tiff = SmallTiff();
    // HEIF and CR3: the picture in one mdat box of 1 GiB behind the metadata.
    const std::string heif = HeifFile(HeifExifItem(tiff));
    const std::size_t mdat = BoxAt(heif, "mdat");
    const std::string heifHead =
        heif.substr(0, mdat) + WithNumber(heif.substr(mdat, 8), 0, 0) + heif.substr(mdat + 8);
    const std::string cr3 = Cr3File({Box("CMT1", tiff)});
    const std::string cr3Head = cr3.substr(0, BoxAt(cr3, "mdat")) + BoxWithSize(0, "mdat", "");
    // PNG: 1 GiB of IDAT chunks of 8 KiB would be 131,072 chunks; one chunk of 1 GiB stands
    // for them, the eXIf chunk behind it.
    const std::string pngStart = "\x89PNG\r\n\x1A\n"s + PngChunk("IHDR", std::string(13, '\0'));
    const std::string pngTail = "CRC!"s + PngChunk("eXIf", tiff) + PngChunk("IEND", "");
    const std::int64_t idatLength =
        kSize - static_cast<std::int64_t>(pngStart.size() + 8 + pngTail.size());
    const std::string pngHead = pngStart + WithNumber("\0\0\0\0IDAT"s, 0, idatLength);
    // WebP: 1 GiB of animation frames, one frame standing for them.
    const std::string webpStart = "RIFF\0\0\0\0WEBP"s + RiffChunk("VP8X", std::string(10, '\0'));
    const std::string webpTail = RiffChunk("EXIF", tiff);
    const std::int64_t frameLength =
        kSize - static_cast<std::int64_t>(webpStart.size() + 8 + webpTail.size());
    ASSERT_EQ(frameLength % 2, 0);
    std::string webpHead = WithRiffSize(webpStart, kSize) + "ANMF"s;
    for (int i = 0; i < 4; ++i) webpHead.push_back(static_cast<char>(frameLength >> (8 * i)));

    const struct {
        const char* name;
        std::string head;
        std::string tail;
        ContainerKind kind;
    } cases[] = {
        {"HEIF", heifHead, "", ContainerKind::Heif},
        {"CR3", cr3Head, "", ContainerKind::Cr3},
        {"PNG", pngHead, pngTail, ContainerKind::Png},
        {"WebP", webpHead, webpTail, ContainerKind::Webp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HugeByteSource file(c.head, kSize, c.tail);
        const std::vector<TiffBlock> blocks = FindExifBlocks(file, c.kind);
        EXPECT_EQ(blocks.size(), 1u);
        EXPECT_LE(file.bytesRead, 70 * 1024);
    }
}

}  // namespace

namespace {

// The camera's block in each of the containers that hold one TIFF block.
TEST(FindExifBlocks, EachFurtherContainerGivesItsBlock) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(order == Order::BigEndian ? "MM" : "II");
        const std::string tiff = SmallTiff(order);
        const std::string jpeg = JpegWithExif(tiff);
        const struct {
            const char* name;
            std::string bytes;
            ContainerKind kind;
        } cases[] = {
            {"JPEG XL", JxlFile(tiff), ContainerKind::Jxl},
            {"JPEG 2000", Jp2File(tiff), ContainerKind::Jp2},
            {"JPEG 2000 with the identifier", Jp2File("Exif\0\0"s + tiff), ContainerKind::Jp2},
            {"RAF", RafFile(jpeg, 10'000), ContainerKind::Raf},
            {"MRW", MrwFile(tiff, 10'000), ContainerKind::Mrw},
            {"X3F", X3fFile({jpeg}, 10'000), ContainerKind::X3f},
            {"X3F, the second JPEG picture holding the data",
             X3fFile({SmallJpegPicture(), jpeg}), ContainerKind::X3f},
            {"PSD", PsdFile(tiff, SmallJpegPicture()), ContainerKind::Psd},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ExpectOneBlock(c.bytes, c.kind, tiff);
        }
        // Photoshop's resource blocks have other signatures when other programs write them.
        for (const char* signature : {"MeSa", "PHUT", "AgHg", "DCSR"}) {
            SCOPED_TRACE(signature);
            ExpectOneBlock(PsdFile(tiff, "", 256, signature), ContainerKind::Psd, tiff);
        }
    }
}

TEST(FindExifBlocks, BigTiffAndPanasonicBlocksAreMarkedForTheWalk) {
    const std::string tiff = SmallTiff();
    const std::vector<TiffBlock> big = Find("II+\0"s + tiff.substr(4), ContainerKind::BigTiff);
    ASSERT_EQ(big.size(), 1u);
    EXPECT_TRUE(big[0].bigTiff);
    EXPECT_FALSE(big[0].makersFirstDirectory);
    const std::vector<TiffBlock> rw2 = Find(RawFile(tiff, "IIU\0"s), ContainerKind::Rw2);
    ASSERT_EQ(rw2.size(), 1u);
    EXPECT_TRUE(rw2[0].makersFirstDirectory);
    EXPECT_FALSE(rw2[0].bigTiff);
    const std::vector<TiffBlock> jxr = Find(RawFile(tiff, "II\xBC\x01"s), ContainerKind::Jxr);
    ASSERT_EQ(jxr.size(), 1u);
    EXPECT_EQ(jxr[0].pieces, (std::vector<FileRange>{{0, static_cast<std::int64_t>(tiff.size())}}));
}

TEST(FindExifBlocks, AFurtherContainerWithoutAnExifBlockGivesNone) {
    const std::string tiff = SmallTiff();
    const struct {
        const char* name;
        std::string bytes;
        ContainerKind kind;
    } cases[] = {
        {"JPEG XL without an Exif box", JxlFile(""), ContainerKind::Jxl},
        // A compressed box is not unpacked.
        {"JPEG XL with its Exif box compressed", JxlFile(tiff, true), ContainerKind::Jxl},
        {"JPEG XL code stream", "\xFF\x0A\xFA\x7F"s + Filler(100), ContainerKind::Jxl},
        {"JPEG 2000 without the uuid box", Jp2File(""), ContainerKind::Jp2},
        {"RAF whose JPEG picture has no bytes", RafFile(""), ContainerKind::Raf},
        {"RAF whose JPEG picture has no EXIF data", RafFile(SmallJpegPicture()), ContainerKind::Raf},
        {"RAF whose JPEG picture is no JPEG picture", RafFile(Filler(300)), ContainerKind::Raf},
        {"MRW without a TTW block", MrwFile(""), ContainerKind::Mrw},
        {"X3F without a JPEG picture", X3fFile({}), ContainerKind::X3f},
        {"PSD without EXIF data", PsdFile("", SmallJpegPicture()), ContainerKind::Psd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Find(c.bytes, c.kind).empty());
    }
}

TEST(FindExifBlocks, FurtherFramingThatCannotBeReadFails) {
    const std::string tiff = SmallTiff();
    const std::string raf = RafFile(JpegWithExif(tiff));
    const std::string mrw = MrwFile(tiff);
    const std::string x3f = X3fFile({JpegWithExif(tiff)});
    const std::string psd = PsdFile(tiff);
    const std::string jxl = JxlFile(tiff);
    const std::size_t x3fDirectory = x3f.rfind("SECd");
    // Behind the header, the colour mode data's length and the resources section's length.
    const std::size_t psdResources = 26 + 4 + 4;
    const std::size_t exifBox = BoxAt(jxl, "Exif");
    // Little-endian numbers of X3F.
    const auto withLittle = [](std::string bytes, std::size_t at, std::uint32_t number) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(number >> (8 * i));
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        ContainerKind kind;
    } cases[] = {
        {"RAF cut inside its header", raf.substr(0, 88), ContainerKind::Raf},
        {"RAF JPEG picture beyond the file", WithNumber(raf, 84, 0x7FFFFFF0), ContainerKind::Raf},
        {"RAF JPEG picture longer than the file", WithNumber(raf, 88, 0x7FFFFFF0), ContainerKind::Raf},
        {"MRW blocks longer than the file", WithNumber(mrw, 4, 0x7FFFFFF0), ContainerKind::Mrw},
        {"MRW block longer than the blocks", WithNumber(mrw, 12, 0x10000), ContainerKind::Mrw},
        {"X3F directory beyond the file", withLittle(x3f, x3f.size() - 4, 0x7FFFFFF0),
         ContainerKind::X3f},
        {"X3F directory without its mark", withLittle(x3f, x3f.size() - 4, 0), ContainerKind::X3f},
        {"X3F with too many sections", withLittle(x3f, x3fDirectory + 8, 0x10000),
         ContainerKind::X3f},
        {"X3F section beyond the file", withLittle(x3f, x3fDirectory + 12, 0x7FFFFFF0),
         ContainerKind::X3f},
        {"PSD resources longer than the file", WithNumber(psd, psdResources - 4, 0x7FFFFFF0),
         ContainerKind::Psd},
        {"PSD resource of an unknown signature", WithNumber(psd, psdResources, 0x41424344),
         ContainerKind::Psd},
        {"PSD resource longer than the section", WithNumber(psd, psdResources + 8, 0x10000),
         ContainerKind::Psd},
        {"PSD cut inside its header", psd.substr(0, 20), ContainerKind::Psd},
        {"JPEG XL Exif box longer than the file", WithNumber(jxl, exifBox, 0x7FFFFFF0),
         ContainerKind::Jxl},
        {"JPEG XL TIFF header beyond the Exif box", WithNumber(jxl, exifBox + 8, 0x10000),
         ContainerKind::Jxl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Find(c.bytes, c.kind), ReadFailure);
    }
}

}  // namespace

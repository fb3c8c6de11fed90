// The walk of a container's TIFF block: BigTIFF, Panasonic's raw directory, the pictures that
// raw files' directories point at and the first directory's picture size.
#include "metadata/directory_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "support/container_files.h"
#include "support/exif_builder.h"
#include "support/memory_byte_source.h"

namespace {

using namespace fixture;
using namespace std::string_literals;

// Builds TIFF blocks entry by entry, walks them with WalkTiffBlock and checks both results of a
// walk: the values it leaves in the global PicInfo and the findings it returns. WalkBlock clears
// PicInfo first and then copies it next to the findings, so a test can walk several blocks in a
// row without mixing their values. The blocks differ in byte order, entry layout, header and chain
// of directories.
struct Walked {
    PictureInfo info;
    BlockFindings findings;
};

Walked WalkBlock(const std::string& bytes, TiffBlockWalk how = {}) {
    // PicInfo outlives a walk, so without this a value from an earlier block could pass for one
    // that this block gave.
    ClearPictureInfo();
    // The byte order comes from the block's first two bytes and replaces whatever the caller set
    // in how.
    how.bigEndian = bytes.substr(0, 2) == "MM";
    MemoryByteSource source(bytes);
    // The block starts at offset 0 of the source, so the positions found can be used directly as
    // indexes into bytes.
    BlockFindings findings = WalkTiffBlock(source, 0, how);
    // An unreadable block ends a report as a failed read does.
    if (findings.unreadable) throw ReadFailure{};
    return {PicInfo, std::move(findings)};
}

class BlockWalkTest : public ::testing::Test {
protected:
    // LangTable is global too; emptied, it keeps texts loaded elsewhere in the test program out of
    // these results.
    void SetUp() override { LangTable.clear(); }
};

TEST_F(BlockWalkTest, ABigTiffBlockIsWalkedInEitherByteOrder) {
    // Both orders use the same entries and expect the same values, so a number read in the wrong
    // order shows up at once.
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(order == Order::BigEndian ? "MM" : "II");
        ExifBuilder exif(order);
        exif.UseBigTiff();
        const auto sub = exif.NewDirectory();
        const auto next = exif.NewDirectory();
        exif.Add(exif.First(), 0x010F, Ascii("Maker"));           // 6 bytes: in the entry
        // 14 characters and the closing NUL make 15 bytes, more than the 8 that fit into an entry,
        // so the walk has to follow an offset here.
        exif.Add(exif.First(), 0x0110, Ascii("A longer model"));  // behind the directory
        exif.Add(exif.First(), 0x0112, Short(6));
        exif.PointAt(exif.First(), 0x8769, sub);
        exif.Chain(exif.First(), next);
        exif.Add(sub, 0x8827, Short(800));
        exif.Add(sub, 0x829D, Rational(56, 10));  // a rational fills the 8-byte field
        exif.AddThumbnail(next, SmallJpegPicture());
        const std::string tiff = exif.Tiff();
        // Makes sure that the builder really wrote a BigTIFF block, with 43 ('+') where TIFF has
        // 42 ('*'). The checks below would hold for a plain TIFF block as well and prove nothing
        // about this format.
        ASSERT_EQ(tiff.substr(2, 2), order == Order::LittleEndian ? "+\0"s : "\0+"s);

        const Walked walked = WalkBlock(tiff, {kFirstDirectory, false, true, true, false});
        EXPECT_EQ(walked.info.Make, "Maker");
        EXPECT_EQ(walked.info.Model, "A longer model");
        EXPECT_EQ(walked.info.Orientation, 6);
        EXPECT_EQ(walked.info.IsoSpeed, 800);
        EXPECT_DOUBLE_EQ(walked.info.FNumber, 5.6);
        EXPECT_TRUE(tiff.substr(static_cast<std::size_t>(walked.info.ThumbnailPosition),
                                static_cast<std::size_t>(walked.info.ThumbnailLength)) ==
                    SmallJpegPicture());
    }
}

// The raw directory uses some of TIFF's tag numbers with other types. Those entries must be passed
// over without failing the walk, while make, model, orientation and the Exif directory are read as
// usual.
TEST_F(BlockWalkTest, PanasonicsRawDirectoryGivesTheEntriesItSharesWithTiffAlone) {
    ExifBuilder raw;
    const auto exif = raw.NewDirectory();
    const std::string jpeg = JpegWithExif(ExifBuilder().Tiff());
    raw.Add(raw.First(), 0x0002, Short(4000));
    raw.Add(raw.First(), 0x010E, Short(3));     // not TIFF's description
    raw.Add(raw.First(), 0x010F, Ascii("Panasonic"));
    raw.Add(raw.First(), 0x0110, Ascii("DC-G9"));
    raw.Add(raw.First(), 0x0112, Short(8));
    raw.Add(raw.First(), 0x011A, Short(1));     // a SHORT where TIFF has a RATIONAL
    raw.Add(raw.First(), 0x0132, Long(12));     // nor its date
    raw.Add(raw.First(), 0x002E, Undefined(jpeg));
    raw.PointAt(raw.First(), 0x8769, exif);
    raw.Add(exif, 0x8827, Short(200));
    // The block gets a header with 'U' where TIFF has '*'; the entries behind it stay as the
    // builder wrote them.
    const std::string rw2 = RawFile(raw.Tiff(), "IIU\0"s);

    // The last check walks the same bytes with the default settings and fails, so it is the
    // settings given here that make this directory readable.
    const Walked walked = WalkBlock(rw2, {kFirstDirectory, false, true, false, true});
    EXPECT_EQ(walked.info.Make, "Panasonic");
    EXPECT_EQ(walked.info.Model, "DC-G9");
    EXPECT_EQ(walked.info.Orientation, 8);
    EXPECT_EQ(walked.info.IsoSpeed, 200);
    // Zero and the empty texts below are what ClearPictureInfo left: the entries were skipped, not
    // converted.
    EXPECT_EQ(walked.info.XResolution, 0);
    EXPECT_EQ(walked.info.Description, "");
    EXPECT_EQ(walked.info.DateTimeModified, "");
    ASSERT_TRUE(walked.findings.embeddedJpeg.has_value());
    EXPECT_TRUE(rw2.substr(static_cast<std::size_t>(walked.findings.embeddedJpeg->position),
                           static_cast<std::size_t>(walked.findings.embeddedJpeg->length)) == jpeg);
    // Walked as a TIFF first directory, the SHORT fails as a resolution.
    EXPECT_THROW(WalkBlock(rw2), ReadFailure);
}

// The bytes at a found place.
std::string At(const std::string& bytes, const PicturePlace& place) {
    return bytes.substr(static_cast<std::size_t>(place.position),
                        static_cast<std::size_t>(place.length));
}

TEST_F(BlockWalkTest, TheDirectoriesOfARawFileGiveThePlacesOfTheirPictures) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(order == Order::BigEndian ? "MM" : "II");
        // Each picture is a different text instead of real image data, so the bytes at a found
        // place tell which entry led there. The walk therefore has to report places without
        // looking at what they hold.
        const std::string strip = "strip picture";
        const std::string thumbnail = "thumbnail";
        const std::string fromRaw = "JPEG from raw";
        const std::string preview = "DNG preview";
        ExifBuilder exif(order);
        const auto thumbnailDir = exif.NewDirectory();
        const auto rawDir = exif.NewDirectory();
        const auto previewDir = exif.NewDirectory();
        const auto uncompressedDir = exif.NewDirectory();
        // The first directory holds a JPEG strip, as CR2 files do; the one chained behind it
        // the thumbnail; the sub-directories JpgFromRaw, a DNG preview and an RGB strip.
        exif.Add(exif.First(), 0x0103, Short(6));
        exif.AddData(exif.First(), 0x0111, 0x0117, strip);
        // One entry holds the offsets of three directories, so the walk must follow each of them
        // and not just the first.
        exif.PointAtEach(exif.First(), 0x014A, {rawDir, previewDir, uncompressedDir});
        exif.Chain(exif.First(), thumbnailDir);
        exif.AddThumbnail(thumbnailDir, thumbnail);
        exif.AddThumbnail(rawDir, fromRaw);
        exif.Add(previewDir, 0x0103, Short(7));
        exif.AddData(previewDir, 0x0111, 0x0117, preview);
        // Compression 1 means uncompressed. This strip is no picture that could be shown as it is,
        // and "RGB" must be absent from the result.
        exif.Add(uncompressedDir, 0x0103, Short(1));
        exif.AddData(uncompressedDir, 0x0111, 0x0117, "RGB");
        const std::string tiff = exif.Tiff();

        const Walked walked = WalkBlock(tiff);
        std::vector<std::string> found;
        for (const PicturePlace& place : walked.findings.pictures) found.push_back(At(tiff, place));
        // Sorting makes the check independent of the order in which the walk visits the
        // directories. The expected list is in byte order, with capitals before small letters: D,
        // J, s, t.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, (std::vector<std::string>{preview, fromRaw, strip, thumbnail}));
    }
}

TEST_F(BlockWalkTest, TheFirstDirectoryTellsItsPictureSizeAndWhetherItIsTheMainPicture) {
    // Tag 0x00FE is 0 for a full picture and 1 for a reduced one, and a directory without it
    // counts as the main picture. The DNG version tag 0xC612 overrules that: its row has no 0x00FE
    // and still expects false.
    const struct {
        const char* name;
        std::vector<std::pair<std::uint16_t, Value>> entries;
        bool main;
    } cases[] = {
        {"a TIFF picture", {{0x0100, Long(6000)}, {0x0101, Short(4000)}}, true},
        {"a full-resolution picture",
         {{0x00FE, Long(0)}, {0x0100, Long(6000)}, {0x0101, Short(4000)}}, true},
        {"a raw file's thumbnail",
         {{0x00FE, Long(1)}, {0x0100, Short(160)}, {0x0101, Short(120)}}, false},
        {"a DNG file", {{0x0100, Short(256)}, {0x0101, Short(171)}, {0xC612, Raw(kByte, 4, "\1\4\0\0"s)}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExifBuilder exif;
        for (const auto& [tag, value] : c.entries) exif.Add(exif.First(), tag, value);
        const Walked walked = WalkBlock(exif.Tiff());
        EXPECT_EQ(walked.findings.firstIsMainPicture, c.main);
        // The size is reported for a thumbnail too, so a caller has to look at firstIsMainPicture
        // before taking it for the size of the photo.
        EXPECT_TRUE(walked.findings.width.has_value());
        EXPECT_TRUE(walked.findings.height.has_value());
    }
    ExifBuilder exif;
    exif.Add(exif.First(), 0x0100, Long(6000));
    exif.Add(exif.First(), 0x0101, Short(4000));
    const Walked walked = WalkBlock(exif.Tiff());
    // Width is stored as LONG and height as SHORT, and both must arrive as plain numbers. An empty
    // optional compares unequal to a number, so no separate check for a value is needed.
    EXPECT_EQ(walked.findings.width, 6000u);
    EXPECT_EQ(walked.findings.height, 4000u);
}

}  // namespace

// The preview a report names: the largest viewable JPEG picture the file carries, and the
// TIFF picture size from the first directory.
#include "report/report_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "support/camera_content.h"
#include "support/container_files.h"
#include "support/exif_builder.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// Preview() runs a report and then reads the global PicInfo the run left behind, so the record has
// to be read before the next run replaces it.
class PreviewReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = TestFolder("preview-report");
        LangTable.clear();
    }
    // The bytes of the preview that the report of `bytes` names; "none" when it names none.
    std::string Preview(const std::string& bytes) {
        // The name has no extension, so it gives no hint of the container. The same file is
        // overwritten by the next call.
        const std::string path = folder_ + platform::kPathSeparator + "photo";
        WriteFile(path, bytes);
        const ReportResult report = RunReport(path);
        // Files without a preview have to end as Complete too: a missing or broken picture must
        // not spoil the report. The check does not stop the function, so the picture is still
        // compared after a failure.
        EXPECT_EQ(report.ending, ReportEnding::Complete) << report.text;
        if (PicInfo.PreviewLength == 0) return "none";
        // The position counts from the start of the file, not from the TIFF header inside it. A
        // position behind the end makes substr throw, and a length that is too large is cut at the
        // end, so neither can match the expected picture.
        return bytes.substr(static_cast<std::size_t>(PicInfo.PreviewPosition),
                            static_cast<std::size_t>(PicInfo.PreviewLength));
    }
    std::string folder_;
};

// The sizes passed in differ from picture to picture, which lets a comparison of the bytes tell
// which one was chosen. The colour values wrap at 256 to stay within a byte, so a width of 1024
// repeats the red ramp four times.
std::string Picture(int width, int height) {
    return JpegPicture(width, height, [](int x, int y) { return Rgb{x % 256, y % 256, 128}; });
}

TEST_F(PreviewReportTest, ARawFileGivesItsLargestViewablePicture) {
    const std::string thumbnail = Picture(160, 120);
    const std::string preview = Picture(640, 480);
    const std::string full = Picture(1024, 768);
    // This is a JPEG stream as well, but a lossless one, so it is not viewable and must not be
    // chosen.
    const std::string sensor = LosslessJpeg(200'000);
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(order == Order::BigEndian ? "MM" : "II");
        // As CR2 files: the first directory a JPEG strip, a thumbnail chained behind it, the
        // sensor data a lossless JPEG strip in the last directory.
        ExifBuilder cr2(order);
        const auto thumbnailDir = cr2.NewDirectory();
        const auto sensorDir = cr2.NewDirectory();
        cr2.Add(cr2.First(), 0x010F, Ascii("Canon"));
        cr2.Add(cr2.First(), 0x0103, Short(6));
        // The tag pair takes the start and the length of the strip. The preview strip and the
        // sensor strip below both carry 6 under 0x0103, so that value cannot tell them apart; the
        // JPEG data itself has to be looked at.
        cr2.AddData(cr2.First(), 0x0111, 0x0117, preview);
        cr2.Chain(cr2.First(), thumbnailDir);
        cr2.AddThumbnail(thumbnailDir, thumbnail);
        cr2.Chain(thumbnailDir, sensorDir);
        cr2.Add(sensorDir, 0x0103, Short(6));
        cr2.AddData(sensorDir, 0x0111, 0x0117, sensor);
        // The strings are compared inside EXPECT_TRUE because EXPECT_EQ would print whole binary
        // pictures on a failure.
        EXPECT_TRUE(Preview(cr2.Tiff()) == preview);

        // As NEF and DNG files: sub-directories with the full-size JPEG and the raw data.
        ExifBuilder nef(order);
        const auto fullDir = nef.NewDirectory();
        const auto rawDir = nef.NewDirectory();
        nef.Add(nef.First(), 0x010F, Ascii("NIKON CORPORATION"));
        nef.Add(nef.First(), 0x00FE, Long(1));
        nef.AddThumbnail(nef.First(), thumbnail);
        // One entry points at both sub-directories, so the reader has to follow the whole list.
        // The 1024x768 picture in the first of them must win over the 160x120 thumbnail in the
        // main directory, and the raw data in the second must be passed over.
        nef.PointAtEach(nef.First(), 0x014A, {fullDir, rawDir});
        nef.AddThumbnail(fullDir, full);
        nef.Add(rawDir, 0x0103, Short(7));
        nef.AddData(rawDir, 0x0111, 0x0117, sensor);
        EXPECT_TRUE(Preview(nef.Tiff()) == full);
    }
}

TEST_F(PreviewReportTest, EachContainerGivesItsLargestPicture) {
    const CameraContent content = CanonCameraContent();
    const std::string tiff = CameraTiff(content, Order::LittleEndian);
    const std::string thumbnail = Picture(160, 120);
    const std::string preview = Picture(640, 480);
    const std::string jpeg = JpegWithExif(tiff, preview);
    ExifBuilder withThumbnail;
    withThumbnail.Add(withThumbnail.First(), 0x010F, Ascii("Apple"));
    const auto thumbnailDir = withThumbnail.NewDirectory();
    // The thumbnail sits in the directory chained behind the first one. The same block serves the
    // HEIF and the JPEG case below.
    withThumbnail.Chain(withThumbnail.First(), thumbnailDir);
    withThumbnail.AddThumbnail(thumbnailDir, thumbnail);

    // Where a file holds two pictures, as the CR3 with PRVW and THMB does, 640x480 must win over
    // 160x120. For RAF and X3F the expected bytes are the whole embedded JPEG, EXIF data included.
    // For the plain JPEG the answer is the thumbnail in its EXIF data, not the file's own picture.
    // The picture expected of the RW2 file is built separately from the same camera content and
    // must match byte for byte.
    const struct {
        const char* name;
        std::string bytes;
        std::string preview;
    } cases[] = {
        {"CR3 with PRVW and THMB",
         Cr3File({Box("CMT1", DirectoryTiff(content.first, Order::LittleEndian))}, 256, thumbnail,
                 preview),
         preview},
        {"CR3 with THMB alone",
         Cr3File({Box("CMT1", DirectoryTiff(content.first, Order::LittleEndian))}, 256, thumbnail),
         thumbnail},
        {"RAF", RafFile(jpeg), jpeg},
        {"X3F", X3fFile({thumbnail, jpeg}), jpeg},
        {"PSD", PsdFile(tiff, thumbnail), thumbnail},
        {"HEIF with an EXIF thumbnail", HeifFile(HeifExifItem(withThumbnail.Tiff())), thumbnail},
        {"JPEG with an EXIF thumbnail", withThumbnail.Jpeg(), thumbnail},
        {"RW2", Rw2File(content, 256), JpegWithExif(CameraTiff(content, Order::LittleEndian))},
        {"JPEG XL", JxlFile(tiff), "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Preview(c.bytes) == c.preview);
    }
}

// A block with the Make and a maker note in its Exif directory that `fill` fills; the
// note's offsets count from the TIFF header.
std::string WithMakerNote(Order order, const char* make, const MakerNoteFrame& frame,
                          const std::function<void(ExifBuilder&, ExifBuilder::Dir)>& fill) {
    ExifBuilder exif(order);
    exif.Add(exif.First(), 0x010F, Ascii(make));
    const auto sub = exif.NewDirectory();
    exif.PointAt(exif.First(), 0x8769, sub);
    const auto note = exif.NewDirectory();
    fill(exif, note);
    // The note's directory is in no chain: it is reached through the maker-note entry of the Exif
    // directory, behind the bytes that the frame puts in front of it.
    exif.AddMakerNote(sub, note, frame);
    return exif.Tiff();
}

TEST_F(PreviewReportTest, MakerNotesPlaceTheirPreviews) {
    const std::string preview = Picture(640, 480);
    const std::string thumbnail = Picture(160, 120);
    // The s suffix is needed because the header contains NUL bytes; a plain literal would end at
    // the first one.
    const MakerNoteFrame olympus{"OLYMP\0\x01\x00"s};
    const MakerNoteFrame minolta{""};
    // The camera-settings directory of newer Olympus notes, beside the equipment directory.
    const auto cameraSettings = [&](const std::string& picture) {
        // The picture is copied into the returned function, which outlives the parameter it came
        // from.
        return [&, picture](ExifBuilder& b, ExifBuilder::Dir note) {
            const auto equipment = b.NewDirectory();
            b.Add(equipment, 0x0202, Ascii("050105886"));
            b.EmbedDirectory(note, 0x2010, equipment);
            const auto settings = b.NewDirectory();
            b.Add(settings, 0x0100, Long(1));
            // In this directory 0x0101 and 0x0102 hold the start and the length of the picture. In
            // the first directory of a TIFF file 0x0101 is the image height, so the reader must
            // know which directory it is in.
            b.AddData(settings, 0x0101, 0x0102, picture);
            b.EmbedDirectory(note, 0x2020, settings);
        };
    };
    const auto ownEntries = [&](std::uint16_t start, std::uint16_t length,
                                const std::string& picture) {
        // Here the pair stands directly in the note, with no directory between. The copies of the
        // tags and the picture keep the function valid after ownEntries has returned.
        return [=](ExifBuilder& b, ExifBuilder::Dir note) { b.AddData(note, start, length, picture); };
    };
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(order == Order::BigEndian ? "MM" : "II");
        const std::string orf = WithMakerNote(order, "OLYMPUS IMAGING CORP.", olympus,
                                              cameraSettings(preview));
        const std::string olderOrf = WithMakerNote(order, "OLYMPUS OPTICAL CO.,LTD", olympus,
                                                   ownEntries(0x1036, 0x1037, preview));
        const std::string mrw = WithMakerNote(order, "Konica Minolta Camera, Inc.", minolta,
                                              ownEntries(0x0088, 0x0089, preview));
        const std::string minoltaJpeg = WithMakerNote(order, "Minolta Co., Ltd.", minolta,
                                                      ownEntries(0x0088, 0x0089, preview));
        // Another maker's note with the same entries places nothing.
        const std::string other = WithMakerNote(order, "Maker", minolta,
                                                ownEntries(0x0088, 0x0089, preview));
        // An entry pair that points at no JPEG picture is passed over.
        const std::string noPicture = WithMakerNote(order, "OLYMPUS IMAGING CORP.", olympus,
                                                    cameraSettings(Filler(600)));
        // The filler goes behind the TIFF block, so the offsets inside the block still hold.
        const auto raw = [&](const std::string& tiff, std::string_view magic) {
            return RawFile(tiff, magic) + Filler(256);
        };
        // Both marks are the same number, 0x4F52, written in the byte order that the first two
        // letters announce: "RO" for II and "OR" for MM. They have to match the order the block
        // was built with.
        const std::string orfMagic = order == Order::LittleEndian ? "IIRO" : "MMOR";
        // In the JPEG cases the TIFF block does not start the file, so an offset from the note has
        // to be moved by the block's position before it fits the file. The Olympus JPEG is also
        // built with the 160x120 picture, yet must name the 640x480 one of its note.
        const struct {
            const char* name;
            std::string bytes;
            std::string preview;
        } cases[] = {
            {"ORF", raw(orf, orfMagic), preview},
            {"older ORF", raw(olderOrf, orfMagic), preview},
            {"Olympus JPEG", JpegWithExif(orf, thumbnail), preview},
            {"MRW", MrwFile(mrw), preview},
            {"Minolta JPEG", JpegWithExif(minoltaJpeg), preview},
            {"another maker", raw(other, orfMagic), "none"},
            {"no picture", raw(noPicture, orfMagic), "none"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(Preview(c.bytes) == c.preview);
        }
    }
}

TEST_F(PreviewReportTest, APictureThatIsNoViewableJpegOrLiesOutsideIsNone) {
    ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    const auto first = exif.First();
    const auto outside = exif.NewDirectory();
    exif.Add(first, 0x0103, Short(7));
    exif.AddData(first, 0x0111, 0x0117, Filler(500));  // no JPEG picture
    // The offset 0x10000 is 65536, far behind the end of a file whose largest part is 500 bytes of
    // filler. The entry pair is complete, so the range has to be checked against the file size.
    exif.Add(outside, 0x0201, Long(0x10000));
    exif.Add(outside, 0x0202, Long(100));
    exif.Chain(first, outside);
    EXPECT_EQ(Preview(exif.Tiff()), "none");
}

TEST_F(PreviewReportTest, ATiffFileWithoutExifSizesTakesItsFirstDirectorys) {
    // Preview() is called for the record it leaves in PicInfo; its result is not needed. Since a
    // run starts from a cleared record, "0x0" means that this run set no size.
    const auto size = [&](const std::string& bytes) {
        Preview(bytes);
        return std::to_string(PicInfo.PixelWidth) + "x" + std::to_string(PicInfo.PixelHeight);
    };
    const auto tiff = [](std::vector<std::pair<std::uint16_t, Value>> entries, bool exifSizes) {
        ExifBuilder exif;
        for (const auto& [tag, value] : entries) exif.Add(exif.First(), tag, value);
        // The Exif directory gets other numbers, 300 by 200, so the result shows which source was
        // used.
        if (exifSizes) {
            const auto sub = exif.NewDirectory();
            exif.PointAt(exif.First(), 0x8769, sub);
            exif.Add(sub, 0xA002, Long(300));
            exif.Add(sub, 0xA003, Long(200));
        }
        return exif.Tiff();
    };
    // The width is a Long and the height a Short, so both integer types have to be read.
    const std::vector<std::pair<std::uint16_t, Value>> sizes = {{0x0100, Long(6000)},
                                                                 {0x0101, Short(4000)}};
    EXPECT_EQ(size(tiff(sizes, false)), "6000x4000");
    // With both sources present, the sizes of the Exif directory win over those of the first
    // directory.
    EXPECT_EQ(size(tiff(sizes, true)), "300x200");
    // A raw file's first directory is its thumbnail, and a raw number is no TIFF.
    EXPECT_EQ(size(tiff({{0x00FE, Long(1)}, {0x0100, Short(160)}, {0x0101, Short(120)}}, false)),
              "0x0");
    // This directory has no 0x00FE entry; the DNG version entry 0xC612 alone must keep 256x171
    // from being taken as the picture size.
    EXPECT_EQ(size(tiff({{0xC612, Raw(kByte, 4, "\1\4\0\0"s)}, {0x0100, Short(256)},
                         {0x0101, Short(171)}},
                        false)),
              "0x0");
    // The same entries gave 6000x4000 above. Here just the file's first bytes differ.
    EXPECT_EQ(size(RawFile(tiff(sizes, false), "IIRO")), "0x0");
    // A width without a height counts as no size at all: the result is 0x0, not 6000x0.
    EXPECT_EQ(size(tiff({{0x0100, Long(6000)}}, false)), "0x0");
}

}  // namespace

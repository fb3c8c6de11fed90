// The segment walk at the head of a JPEG picture inside a file: which APP1 segment holds the
// EXIF block, and which pictures a decoder can show.
#include "container/jpeg_segments.h"

#include <gtest/gtest.h>

#include <string>

#include "support/container_files.h"
#include "support/exif_builder.h"
#include "support/memory_byte_source.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

std::string Segment(unsigned char marker, const std::string& data) {
    const std::size_t length = data.size() + 2;
    return "\xFF"s + static_cast<char>(marker) + static_cast<char>(length >> 8) +
           static_cast<char>(length & 0xFF) + data;
}

std::string SmallTiff() {
    ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    return exif.Tiff();
}

// The bytes of the one block found in `jpeg`, which lies behind `before` in the file.
std::string ExifOf(const std::string& jpeg, const std::string& before = "garbage") {
    MemoryByteSource file(before + jpeg + "behind");
    const std::vector<TiffBlock> blocks =
        FindEmbeddedJpegExif(file, {static_cast<std::int64_t>(before.size()),
                                    static_cast<std::int64_t>(jpeg.size())});
    if (blocks.size() != 1 || blocks[0].pieces.size() != 1) return "none";
    const FileRange piece = blocks[0].pieces[0];
    return (before + jpeg).substr(static_cast<std::size_t>(piece.offset),
                                  static_cast<std::size_t>(piece.length));
}

TEST(FindEmbeddedJpegExif, TakesTheFirstApp1SegmentWithTheExifIdentifier) {
    const std::string tiff = SmallTiff();
    const std::string exif = Segment(0xE1, "Exif\0\0"s + tiff);
    const std::string xmp = Segment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x/>"s);
    const std::string picture = SmallJpegPicture().substr(2);
    EXPECT_EQ(ExifOf("\xFF\xD8"s + exif + picture), tiff);
    // Behind an XMP segment, a comment holding FF E1, and fill bytes FF before a marker.
    EXPECT_EQ(ExifOf("\xFF\xD8"s + xmp + Segment(0xFE, "\xFF\xE1 no marker"s) + "\xFF\xFF"s +
                     exif + picture),
              tiff);
    EXPECT_EQ(ExifOf("\xFF\xD8"s + exif + picture, ""), tiff);
}

TEST(FindEmbeddedJpegExif, FindsNoneWhereTheSegmentsDoNotLeadToIt) {
    const std::string exif = Segment(0xE1, "Exif\0\0"s + SmallTiff());
    const std::string scan = Segment(0xDA, "\x01\x01\0\x00\x3F\0"s);
    const struct {
        const char* name;
        std::string jpeg;
    } cases[] = {
        {"no start of image", exif + SmallJpegPicture()},
        {"behind the start of scan", "\xFF\xD8"s + scan + exif},
        {"an APP1 segment of XMP alone", "\xFF\xD8"s + Segment(0xE1, "http://ns.adobe.com/xap/1.0/"s)},
        {"a segment longer than the picture", "\xFF\xD8\xFF\xE0\x7F\xFF"s + exif},
        {"a length of 1", "\xFF\xD8\xFF\xE0\x00\x01"s + exif},
        {"bytes that are no marker", "\xFF\xD8\x00\x10"s + exif},
        {"cut inside the segment", ("\xFF\xD8"s + exif).substr(0, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExifOf(c.jpeg), "none");
    }
}

TEST(IsViewableJpeg, TakesBaselineExtendedAndProgressiveFramesAlone) {
    const std::string frame = "\x08\x00\x10\x00\x10\x01\x01\x11\x00"s;
    const std::string head = "\xFF\xD8"s + Segment(0xE0, "JFIF\0\x01\x02"s);
    const struct {
        const char* name;
        std::string jpeg;
        bool viewable;
    } cases[] = {
        {"the small picture", SmallJpegPicture(), true},
        {"extended", head + Segment(0xC1, frame), true},
        {"progressive", head + Segment(0xC4, "table") + Segment(0xC2, frame), true},
        {"lossless, as raw data", LosslessJpeg(100), false},
        {"hierarchical", head + Segment(0xC5, frame), false},
        {"arithmetic", head + Segment(0xC9, frame), false},
        {"no frame before the scan", head + Segment(0xDA, "scan"), false},
        {"no JPEG picture", Filler(100), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryByteSource file("xx" + c.jpeg);
        EXPECT_EQ(IsViewableJpeg(file, {2, static_cast<std::int64_t>(c.jpeg.size())}), c.viewable);
    }
    // A picture that does not lie in the file is none.
    MemoryByteSource file(SmallJpegPicture());
    EXPECT_TRUE(IsViewableJpeg(file, {0, file.Size()}));
    EXPECT_FALSE(IsViewableJpeg(file, {0, file.Size() + 1}));
    EXPECT_FALSE(IsViewableJpeg(file, {-1, 10}));
}

}  // namespace

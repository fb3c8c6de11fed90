// The fixture builder must write what the directory walk reads, or every EXIF test lies.
#include <gtest/gtest.h>

#include "support/exif_builder.h"

namespace {

using fixture::ExifBuilder;
using fixture::Order;

// A structure field of `width` bytes at `at`, in the file's byte order.
std::uint32_t Field(const std::string& tiff, std::uint32_t at, int width, Order order) {
    // Bytes are gathered from the most significant end, which in little-endian order is the
    // highest index: 2A 00 with width 2 reads index 1, then index 0, and gives 0x002A = 42. The
    // unsigned char cast keeps a byte such as 0x9A from being sign-extended into the upper bits,
    // and at() throws on a bad offset instead of reading outside the string.
    std::uint32_t number = 0;
    for (int i = 0; i < width; ++i) {
        const int index = order == Order::LittleEndian ? width - 1 - i : i;
        number = (number << 8) | static_cast<unsigned char>(tiff.at(at + index));
    }
    return number;
}

// Offset of entry `i` of the directory at `dir`.
std::uint32_t EntryAt(std::uint32_t dir, int i) { return dir + 2 + 12 * i; }

constexpr Order kOrders[] = {Order::LittleEndian, Order::BigEndian};

TEST(ExifBuilder, WritesHeaderEntriesAndValuesInEitherByteOrder) {
    for (Order order : kOrders) {
        SCOPED_TRACE(order == Order::LittleEndian ? "II" : "MM");
        ExifBuilder exif(order);
        const auto second = exif.NewDirectory();
        const auto sub = exif.NewDirectory();
        exif.Add(exif.First(), 0x0128, fixture::Short(2));
        exif.Add(exif.First(), 0x010F, fixture::Ascii("Vendor"));  // 7 bytes: padding follows
        exif.Add(exif.First(), 0x011A, fixture::Rational(72, 1));
        exif.PointAt(exif.First(), 0x8769, sub);
        exif.Chain(exif.First(), second);
        exif.Add(sub, 0x829A, fixture::Rational(1, 125));
        // Every OffsetOf call in these tests comes after Tiff(), when nothing more is added to the
        // builder.
        const std::string tiff = exif.Tiff();

        EXPECT_EQ(tiff.substr(0, 2), order == Order::LittleEndian ? "II" : "MM");
        EXPECT_EQ(Field(tiff, 2, 2, order), 42u);
        const std::uint32_t first = Field(tiff, 4, 4, order);
        EXPECT_EQ(first, exif.OffsetOf(exif.First()));
        // An assertion, since the offsets below rest on this count: with four entries,
        // EntryAt(first, 4) is the first byte behind the last entry, where the offset of the next
        // directory stands.
        ASSERT_EQ(Field(tiff, first, 2, order), 4u);

        const std::uint32_t shortEntry = EntryAt(first, 0);
        EXPECT_EQ(Field(tiff, shortEntry, 2, order), 0x0128u);
        EXPECT_EQ(Field(tiff, shortEntry + 2, 2, order), fixture::kShort);
        EXPECT_EQ(Field(tiff, shortEntry + 4, 4, order), 1u);
        // Left-justified in the value field: the SHORT first, then zeros.
        EXPECT_EQ(Field(tiff, shortEntry + 8, 2, order), 2u);
        // In big-endian order a right-justified 2 would turn up here, in the last two bytes, and
        // the check before this one would read 0.
        EXPECT_EQ(Field(tiff, shortEntry + 10, 2, order), 0u);

        const std::uint32_t text = Field(tiff, EntryAt(first, 1) + 8, 4, order);
        EXPECT_EQ(tiff.substr(text, 7), std::string("Vendor", 7));
        const std::uint32_t rational = Field(tiff, EntryAt(first, 2) + 8, 4, order);
        // "Vendor" with its NUL takes seven bytes, so without a padding byte the value behind it
        // would start at an odd offset.
        EXPECT_EQ(rational % 2, 0u);
        EXPECT_EQ(Field(tiff, rational, 4, order), 72u);
        EXPECT_EQ(Field(tiff, rational + 4, 4, order), 1u);

        const std::uint32_t pointer = Field(tiff, EntryAt(first, 3) + 8, 4, order);
        EXPECT_EQ(pointer, exif.OffsetOf(sub));
        EXPECT_EQ(Field(tiff, EntryAt(pointer, 0), 2, order), 0x829Au);
        EXPECT_EQ(Field(tiff, EntryAt(first, 4), 4, order), exif.OffsetOf(second));
        // The second directory has no entries, so its next offset follows the two-byte count
        // directly; zero ends the chain.
        EXPECT_EQ(Field(tiff, EntryAt(exif.OffsetOf(second), 0), 4, order), 0u);
    }
}

TEST(ExifBuilder, MakerNoteHoldsItsDirectoryAndValuesCountedFromTheHeader) {
    for (Order order : kOrders) {
        SCOPED_TRACE(order == Order::LittleEndian ? "II" : "MM");
        ExifBuilder exif(order);
        const auto note = exif.NewDirectory();
        exif.Add(exif.First(), 0x010F, fixture::Ascii("Canon"));
        exif.AddMakerNote(exif.First(), note);
        // The note is filled after AddMakerNote, so the length in its entry has to take in values
        // added later.
        exif.Add(note, 0x0008, fixture::Long(1001234));
        exif.Add(note, 0x0006, fixture::Ascii("IMG:EOS 20D JPEG"));
        const std::string tiff = exif.Tiff();

        const std::uint32_t entry = EntryAt(exif.OffsetOf(exif.First()), 1);
        EXPECT_EQ(Field(tiff, entry, 2, order), 0x927Cu);
        EXPECT_EQ(Field(tiff, entry + 2, 2, order), fixture::kUndefined);
        const std::uint32_t region = Field(tiff, entry + 8, 4, order);
        const std::uint32_t size = Field(tiff, entry + 4, 4, order);
        EXPECT_EQ(region, exif.OffsetOf(note));
        ASSERT_EQ(Field(tiff, region, 2, order), 2u);
        EXPECT_EQ(Field(tiff, EntryAt(region, 0) + 8, 4, order), 1001234u);
        const std::uint32_t text = Field(tiff, EntryAt(region, 1) + 8, 4, order);
        // Two entries make the note's directory 2 + 2 * 12 + 4 = 30 bytes long. The text must
        // start behind it and end, with its NUL, inside the region. Both offsets count from the
        // TIFF header, so they are compared as they stand.
        EXPECT_GE(text, EntryAt(region, 2) + 4);
        EXPECT_LE(text + 17, region + size);
        EXPECT_EQ(tiff.substr(text, 17), std::string("IMG:EOS 20D JPEG", 17));
        EXPECT_EQ(tiff.find("IMG:EOS"), tiff.rfind("IMG:EOS")) << "the maker note is written once";
    }
}

TEST(ExifBuilder, ThumbnailEntriesGiveThePicturesOffsetAndLength) {
    for (Order order : kOrders) {
        SCOPED_TRACE(order == Order::LittleEndian ? "II" : "MM");
        ExifBuilder exif(order);
        const auto thumbnail = exif.NewDirectory();
        exif.Chain(exif.First(), thumbnail);
        exif.Add(thumbnail, 0x0103, fixture::Short(6));
        exif.AddThumbnail(thumbnail, "picture");
        // Added last, yet it must not land behind the picture: substr(offset) below runs to the
        // end of the block and has to equal "picture" alone.
        exif.Add(exif.First(), 0x010F, fixture::Ascii("added after the thumbnail"));
        const std::string tiff = exif.Tiff();

        const std::uint32_t dir = exif.OffsetOf(thumbnail);
        EXPECT_EQ(Field(tiff, EntryAt(dir, 1), 2, order), 0x0201u);
        EXPECT_EQ(Field(tiff, EntryAt(dir, 1) + 2, 2, order), fixture::kLong);
        const std::uint32_t offset = Field(tiff, EntryAt(dir, 1) + 8, 4, order);
        EXPECT_EQ(Field(tiff, EntryAt(dir, 2), 2, order), 0x0202u);
        EXPECT_EQ(Field(tiff, EntryAt(dir, 2) + 8, 4, order), 7u);
        EXPECT_EQ(offset % 2, 0u);
        EXPECT_EQ(tiff.substr(offset), "picture");
    }
}

TEST(ExifBuilder, HeaderAndNextOffsetsCanBeSetOrLeftOut) {
    ExifBuilder exif(Order::BigEndian);
    const auto raw = exif.NewDirectory();
    const auto omitted = exif.NewDirectory();
    exif.Add(omitted, 0x0001, fixture::Short(1));
    exif.SetNextOffset(raw, 0x12345678);
    exif.OmitNextOffset(omitted, "XYZ");
    exif.SetFirstOffset(0);
    const std::string tiff = exif.Tiff();

    EXPECT_EQ(Field(tiff, 4, 4, Order::BigEndian), 0u);
    // The raw directory is empty, so its next offset stands where entry 0 would be. The omitted
    // one has a single entry, and the given bytes follow it in place of the four-byte offset.
    EXPECT_EQ(Field(tiff, EntryAt(exif.OffsetOf(raw), 0), 4, Order::BigEndian), 0x12345678u);
    EXPECT_EQ(tiff.substr(EntryAt(exif.OffsetOf(omitted), 1), 3), "XYZ");
}

TEST(ExifBuilder, JpegFramesTheBlockAndAddsAPictureWithoutAnotherApp1Marker) {
    const std::string picture = fixture::SmallJpegPicture();
    EXPECT_EQ(picture.substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(picture.substr(picture.size() - 2), "\xFF\xD9");
    // With FF E1 in the picture, a search for the APP1 marker could hit picture data instead of
    // the Exif block.
    EXPECT_EQ(picture.find("\xFF\xE1"), std::string::npos);

    struct Case {
        std::size_t tiffSize;
        std::string length;
    };
    // The segment length counts its own two bytes, the six of the Exif identifier and the block: 2
    // + 6 + 20 = 28 = 0x001C. For 70000 the sum exceeds 16 bits; the field then holds FF FF, and
    // the block is still written whole. The first length needs an explicit size because it begins
    // with a NUL.
    const Case cases[] = {{20, std::string("\x00\x1C", 2)}, {70000, "\xFF\xFF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiffSize);
        const std::string tiff(c.tiffSize, 'T');
        const std::string jpeg = fixture::JpegWithExif(tiff);
        EXPECT_EQ(jpeg.substr(0, 4), "\xFF\xD8\xFF\xE1");
        EXPECT_EQ(jpeg.substr(4, 2), c.length);
        EXPECT_EQ(jpeg.substr(6, 6), std::string("Exif\0\0", 6));
        EXPECT_EQ(jpeg.substr(12, tiff.size()), tiff);
        // The picture's own FF D8 is dropped, as the file already starts with one.
        EXPECT_EQ(jpeg.substr(12 + tiff.size()), picture.substr(2));
    }
}

}  // namespace

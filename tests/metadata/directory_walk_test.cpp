#include "metadata/directory_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/byte_source.h"
#include "metadata/picture_info.h"
#include "support/colour_profile_files.h"
#include "support/exif_builder.h"
#include "metadata/memory_byte_source.h"
#include "support/sparse_byte_source.h"

// The largest single allocation of this test program, so that a test can show that a value
// the file cannot hold is never allocated.
namespace {
// Holds the maximum since it was last set to 0, so a test resets it right before the call it
// measures.
std::size_t largestAllocation = 0;
}

void* operator new(std::size_t size) {
    largestAllocation = std::max(largestAllocation, size);
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc{};
}
// GCC takes the replaced operator for the built-in one and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using namespace fixture;
using namespace std::string_literals;

constexpr std::uint16_t kMake = 0x010F;
constexpr std::uint16_t kModel = 0x0110;
constexpr std::uint16_t kXResolution = 0x011A;
constexpr std::uint16_t kDateTime = 0x0132;
constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::uint16_t kMakerNote = 0x927C;
constexpr std::uint16_t kIsoSpeed = 0x8827;
constexpr std::uint16_t kFNumber = 0x829D;
// Tag numbers count per directory: 0x0006 is the image type in the maker note and the altitude in
// the GPS directory.
constexpr std::uint16_t kImageType = 0x0006;
constexpr std::uint16_t kImageNumber = 0x0008;
constexpr std::uint16_t kOwnerName = 0x0009;
constexpr std::uint16_t kGpsPointer = 0x8825;
constexpr std::uint16_t kGpsLatitudeRef = 0x0001;
constexpr std::uint16_t kGpsLatitude = 0x0002;
constexpr std::uint16_t kGpsAltitude = 0x0006;
constexpr std::uint16_t kThumbnailOffset = 0x0201;
constexpr std::uint16_t kThumbnailLength = 0x0202;

// 48° 8' 23.4", the seconds being 234/10. In degrees that is 48 + 8/60 + 23.4/3600 = 48.139833,
// the number in the expected texts.
const Value kLatitude = Rationals({{48, 1}, {8, 1}, {234, 10}});

// The walk's findings, an unreadable block thrown as the failed read a report also ends on.
BlockFindings Readable(BlockFindings findings) {
    if (findings.unreadable) throw ReadFailure{};
    return findings;
}

// Walks a TIFF block held in memory, its header at `header`; the record afterwards.
PictureInfo Walk(const std::string& bytes, std::int64_t header = 0) {
    ClearPictureInfo();
    PicInfo.ByteOrder = bytes.substr(static_cast<std::size_t>(header), 2);
    MemoryByteSource source(bytes);
    Readable(WalkDirectories(source, header));
    return PicInfo;
}

// A value the file cannot hold: its offset lies far behind the end in either byte order.
Value Unreadable() { return Raw(kAscii, 64, "\x10\x00\x00\x10"s); }

class DirectoryWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected texts are the German defaults, which come back only while no language is
        // loaded, and they are written with a decimal comma.
        LangTable.clear();
        SetReportNumberSeparators({",", "."});
    }
};

// A camera file as it comes: first directory, thumbnail directory with its picture, Exif
// directory, maker note, GPS directory.
std::string CanonFile(Order order) {
    ExifBuilder b(order);
    const auto thumbnail = b.NewDirectory();
    const auto exif = b.NewDirectory();
    const auto makerNote = b.NewDirectory();
    const auto gps = b.NewDirectory();
    b.Add(b.First(), kMake, Ascii("Canon"));
    b.Add(b.First(), 0x0112, Short(6));
    b.Add(b.First(), 0x013B, Ascii("Erika Mustermann"));
    b.PointAt(b.First(), kGpsPointer, gps);
    b.Add(b.First(), kModel, Ascii("EOS 20D"));
    b.Add(b.First(), kXResolution, Rational(72, 1));
    b.Add(b.First(), 0x0128, Short(3));
    b.Add(b.First(), kDateTime, Ascii("2004:05:16 14:23:01"));
    b.PointAt(b.First(), kExifPointer, exif);
    b.Chain(b.First(), thumbnail);
    b.Add(thumbnail, kXResolution, Rational(180, 1));
    b.Add(thumbnail, kMake, Ascii("Thumbnail"));
    b.Add(thumbnail, 0x0112, Short(3));
    b.AddThumbnail(thumbnail, SmallJpegPicture());
    b.Add(exif, 0x829A, Rational(1, 125));
    b.Add(exif, kFNumber, Rational(28, 10));
    b.Add(exif, kIsoSpeed, Short(400));
    b.Add(exif, 0x9000, Undefined("0221"));
    b.Add(exif, 0x9201, SRational(6906891, 1000000));
    b.Add(exif, 0x9202, Rational(5, 1));
    b.Add(exif, 0x9209, Short(1));
    b.Add(exif, 0x920A, Rational(105, 2));
    // UTF-16 in the block's byte order.
    b.Add(exif, 0x9286, Undefined(order == Order::BigEndian ? "UNICODE\0\0H\0a\0l\0l\0\xF6"s
                                                            : "UNICODE\0H\0a\0l\0l\0\xF6\0"s));
    b.Add(exif, 0x9290, Ascii("123"));
    b.Add(exif, 0xA002, Short(3504));
    b.Add(exif, 0xA003, Long(2336));
    b.Add(exif, 0x9204, SRational(-2, 3));
    b.Add(exif, 0xA403, Short(1));
    b.Add(exif, 0xA405, Short(85));
    b.AddMakerNote(exif, makerNote);
    b.Add(makerNote, kImageType, Ascii("IMG:EOS 20D JPEG"));
    b.Add(makerNote, kImageNumber, Long(1001234));
    b.Add(makerNote, kOwnerName, Ascii("Erika"));
    b.Add(makerNote, 0x000C, Long(0x12345678));
    b.Add(makerNote, 0x0095, Ascii("EF-S17-85mm f/4-5.6 IS USM"));
    b.Add(gps, 0x0000, Raw(kByte, 4, "\x02\x02\x00\x00"s));  // version 2.2
    b.Add(gps, kGpsLatitudeRef, Ascii("N"));
    b.Add(gps, kGpsLatitude, kLatitude);
    b.Add(gps, 0x0003, Ascii("W"));
    b.Add(gps, 0x0004, Rationals({{122, 1}, {25, 1}, {1, 2}}));
    b.Add(gps, 0x0005, Byte(1));
    b.Add(gps, kGpsAltitude, Rational(25, 2));
    return b.Tiff();
}

TEST_F(DirectoryWalkTest, ReadsEveryDirectoryOfACameraFileInEitherByteOrder) {
    PictureInfo expected;
    expected.ByteOrder = "II";
    expected.Make = "Canon";
    expected.Model = "EOS 20D";
    expected.XResolution = 72;
    expected.ResolutionUnitText = "dpc (Punkte/Zentimeter)";
    expected.DateTimeModified = "16.05.2004, 14:23:01";
    expected.ExposureTimeText = "1/125";
    expected.FNumber = 2.8;
    expected.IsoSpeed = 400;
    expected.ExifVersion = "2.21";
    expected.ShutterSpeedText = "1/120";
    expected.FlashText = "Verwendet";
    expected.FocalLength = 52.5;
    expected.UserComment = "Hall\xC3\xB6";
    expected.SubSecTime = "123";
    expected.PixelWidth = 3504;
    expected.PixelHeight = 2336;
    expected.ImageType = "IMG:EOS 20D JPEG";
    expected.ImageNumber = "100-1234";
    expected.OwnerName = "Erika";
    expected.SerialNumber = "0305419896";
    expected.MakerSerialNumber = expected.SerialNumber;
    expected.Artist = "Erika Mustermann";
    expected.Orientation = 6;
    expected.OrientationText = "Um 90° im Uhrzeigersinn gedreht";
    expected.MakerLensModel = "EF-S17-85mm f/4-5.6 IS USM";
    expected.LensModel = expected.MakerLensModel;
    expected.ExposureBias = -2.0 / 3;
    expected.ExposureBiasText = "-0,7";
    expected.WhiteBalance = 1;
    expected.WhiteBalanceText = "Manuell";
    expected.FocalLength35mm = 85;
    expected.GpsLatitude = 48 + 8 / 60.0 + 23.4 / 3600;
    expected.GpsLatitudeText = "48,139833° N";
    expected.GpsWest = true;
    expected.GpsLongitude = -(122 + 25 / 60.0 + 0.5 / 3600);
    expected.GpsLongitudeText = "122,416806° W";
    expected.GpsBelowSeaLevel = true;
    expected.GpsAltitude = -12.5;
    expected.GpsAltitudeText = "-13";
    expected.DateTimeModifiedStored = "2004:05:16 14:23:01";
    expected.PixelWidthStored = 3504;
    expected.PixelHeightStored = 2336;
    expected.XResolutionStored = 72;
    expected.ResolutionUnitCode = 3;
    expected.FlashCode = 1;
    expected.ExposureTimeStored = 1 / 125.0;
    expected.ShutterSpeedApex = 6.906891;
    expected.FNumberStored = 2.8;
    expected.ApertureApex = 5;
    expected.FocalLengthStored = 52.5;
    expected.FocalLength35mmStored = 85;
    expected.IsoSpeedStored = 400;
    const std::string tiff = CanonFile(Order::LittleEndian);
    expected.ThumbnailPosition = static_cast<std::int64_t>(tiff.find(SmallJpegPicture()));
    expected.ThumbnailLength = static_cast<std::int64_t>(SmallJpegPicture().size());

    PictureInfo little = Walk(tiff);
    EXPECT_NEAR(little.Aperture, 5.6566, 1e-4);
    expected.Aperture = little.Aperture;
    // The entries whose texts the language words, in the walk's order, values as handed on.
    std::vector<std::pair<int, int>> worded;
    for (const WordedEntry& entry : little.WordedEntries)
        worded.emplace_back(entry.kind, entry.tag);
    const std::vector<std::pair<int, int>> wordedTags = {
        {kFirstDirectory, 0x0112}, {kFirstDirectory, 0x0128}, {kFirstDirectory, 0x0132},
        {kExifDirectory, 0x9209},  {kExifDirectory, 0xA403},  {kGpsDirectory, 1},
        {kGpsDirectory, 2},        {kGpsDirectory, 3},        {kGpsDirectory, 4},
        {kGpsDirectory, 5},        {kGpsDirectory, 6}};
    EXPECT_EQ(worded, wordedTags);
    expected.WordedEntries = little.WordedEntries;
    EXPECT_EQ(little, expected);

    PictureInfo big = Walk(CanonFile(Order::BigEndian));
    EXPECT_EQ(big.ByteOrder, "MM");
    big.ByteOrder = "II";
    EXPECT_EQ(big, little);

    // Offsets count from the byte-order mark, wherever it lies in the file; the thumbnail's
    // position is a file offset.
    const std::string jpeg = JpegWithExif(CanonFile(Order::BigEndian));
    PictureInfo inJpeg = Walk(jpeg, 12);
    EXPECT_EQ(inJpeg.ThumbnailPosition, little.ThumbnailPosition + 12);
    inJpeg.ThumbnailPosition = little.ThumbnailPosition;
    inJpeg.ByteOrder = "II";
    EXPECT_EQ(inJpeg, little);
}

TEST_F(DirectoryWalkTest, TheFirstExifPointerIsFollowedAndOneInsideTheExifDirectoryToo) {
    ExifBuilder b;
    const auto exif = b.NewDirectory();
    const auto ignored = b.NewDirectory();
    const auto second = b.NewDirectory();
    b.PointAt(b.First(), kExifPointer, exif);
    b.PointAt(b.First(), kExifPointer, ignored);
    b.Add(exif, kIsoSpeed, Short(100));
    b.Add(exif, kFNumber, Rational(28, 10));
    b.PointAt(exif, kExifPointer, second);
    b.Add(ignored, 0x9206, Rational(5, 1));
    b.Add(second, kIsoSpeed, Short(200));

    const PictureInfo info = Walk(b.Tiff());
    // The second directory is read after the one that points to it and overwrites its ISO value.
    // The f-number stays because only the first of the two has one, and the distance stays 0
    // because the ignored directory was never read.
    EXPECT_EQ(info.IsoSpeed, 200);
    EXPECT_EQ(info.FNumber, 2.8);
    EXPECT_EQ(info.SubjectDistance, 0);
}

TEST_F(DirectoryWalkTest, ANegativeExifTargetIsNeverUsedAndBlocksLaterPointers) {
    ExifBuilder b;
    const auto exif = b.NewDirectory();
    // Little-endian this is 0xFFFFFF00, as a signed 32-bit number -256. It is not followed and
    // causes no failure, yet it counts as the first pointer, so the good one behind it is passed
    // over and the ISO value stays 0.
    b.Add(b.First(), kExifPointer, Raw(kLong, 1, "\x00\xFF\xFF\xFF"s));
    b.PointAt(b.First(), kExifPointer, exif);
    b.Add(exif, kIsoSpeed, Short(100));
    EXPECT_EQ(Walk(b.Tiff()).IsoSpeed, 0);
}

TEST_F(DirectoryWalkTest, TheMakerNoteIsReadOnlyForCanon) {
    // The name is compared without regard to case but as a whole, so "Canon Inc." does not count.
    // The null pointer stands for a file without a Make entry.
    const struct { const char* make; bool read; } cases[] = {
        {"Canon", true}, {"CANON", true}, {"cAnOn", true},
        {"Canon Inc.", false}, {"Nikon", false}, {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.make ? c.make : "no Make");
        ExifBuilder b;
        const auto exif = b.NewDirectory();
        const auto makerNote = b.NewDirectory();
        if (c.make) b.Add(b.First(), kMake, Ascii(c.make));
        b.PointAt(b.First(), kExifPointer, exif);
        b.AddMakerNote(exif, makerNote);
        b.Add(makerNote, kOwnerName, Ascii("Erika"));
        EXPECT_EQ(Walk(b.Tiff()).OwnerName, c.read ? "Erika" : "");
    }
}

TEST_F(DirectoryWalkTest, DirectoriesChainedBehindOthersStoreNothing) {
    ExifBuilder b;
    const auto thumbnail = b.NewDirectory();
    const auto exif = b.NewDirectory();
    const auto behindExif = b.NewDirectory();
    const auto makerNote = b.NewDirectory();
    const auto behindMakerNote = b.NewDirectory();
    // The directories chained behind others repeat a tag with another value, so one that was
    // stored would show: "Other" for the make, 200 or 800 for the ISO value.
    b.Add(b.First(), kMake, Ascii("Canon"));
    b.PointAt(b.First(), kExifPointer, exif);
    b.Chain(b.First(), thumbnail);
    b.Add(thumbnail, kMake, Ascii("Other"));
    b.Add(exif, kIsoSpeed, Short(100));
    b.AddMakerNote(exif, makerNote);
    b.Chain(exif, behindExif);
    b.Add(behindExif, kIsoSpeed, Short(200));
    b.Add(makerNote, kOwnerName, Ascii("Erika"));
    // A maker note holds no next-directory offset: whatever follows it is not followed.
    b.Chain(makerNote, behindMakerNote);
    b.Add(behindMakerNote, kIsoSpeed, Short(800));

    const PictureInfo info = Walk(b.Tiff());
    EXPECT_EQ(info.Make, "Canon");
    EXPECT_EQ(info.IsoSpeed, 100);
    EXPECT_EQ(info.OwnerName, "Erika");
}

TEST_F(DirectoryWalkTest, ValueLengthsFollowTypeAndCount) {
    ExifBuilder b;
    b.Add(b.First(), kMake, Ascii("abc"));       // 4 bytes: in the entry itself
    b.Add(b.First(), kModel, Ascii("abcd"));     // 5 bytes: behind the directory
    b.Add(b.First(), kDateTime, Raw(14, 20, "2004"));  // no TIFF type: an empty value
    b.Add(b.First(), 0x0131, Raw(0, 0x80000000u, "x"));  // so even with a negative count
    const PictureInfo info = Walk(b.Tiff());
    EXPECT_EQ(info.Make, "abc");
    EXPECT_EQ(info.Model, "abcd");
    EXPECT_EQ(info.DateTimeModified, ".., ");
}

TEST_F(DirectoryWalkTest, ALengthNoFileCanHoldFailsWithoutBeingAllocated) {
    // The length is the count times the size of the type. An 8-byte RATIONAL with a count of
    // 0x20000000 needs 2^32 bytes, which is 0 in 32 bits and would pass for an empty value.
    const Value cases[] = {
        Raw(kByte, 0x7FFFFFFF, ""),        // larger than the file
        Raw(kLong, 0x7FFFFFFF, ""),        // beyond 32 bits
        Raw(kByte, 0x80000000u, ""),       // negative
        Raw(kRational, 0x20000000, ""),    // wraps round to 0 in 32 bits
    };
    for (const Value& value : cases) {
        SCOPED_TRACE(value.type);
        ExifBuilder b;
        b.Add(b.First(), kMake, value);
        const std::string tiff = b.Tiff();
        // Reset after the block is built, so that only allocations of the walk count. The limit
        // below leaves room for small strings and the exception, but not for a buffer of the
        // claimed size.
        largestAllocation = 0;
        EXPECT_THROW(Walk(tiff), ReadFailure);
        EXPECT_LT(largestAllocation, 4096u);
    }
}

// How broken files fail most, a directory the report needs or one of its values outside the
// block, ends the walk without an exception: a program's first one costs more than a report.
TEST_F(DirectoryWalkTest, ADirectoryOrValueOutsideTheBlockEndsTheWalkWithoutThrowing) {
    ExifBuilder firstOutside;
    firstOutside.SetFirstOffset(0x00100000u);
    ExifBuilder valueOutside;
    valueOutside.Add(valueOutside.First(), kModel, Unreadable());
    ExifBuilder exifOutside;
    exifOutside.Add(exifOutside.First(), kExifPointer, Long(0x00100000u));
    for (const std::string& tiff : {firstOutside.Tiff(), valueOutside.Tiff(), exifOutside.Tiff()}) {
        ClearPictureInfo();
        PicInfo.ByteOrder = "II";
        MemoryByteSource source(tiff);
        BlockFindings findings;
        EXPECT_NO_THROW(findings = WalkDirectories(source, 0));
        EXPECT_TRUE(findings.unreadable);
    }
    ExifBuilder fine;
    fine.Add(fine.First(), kModel, Ascii("EOS"));
    MemoryByteSource source(fine.Tiff());
    EXPECT_FALSE(WalkDirectories(source, 0).unreadable);
}

TEST_F(DirectoryWalkTest, TheFirstDirectoryLiesWhereverItsOffsetSays) {
    // Offset 0: the header itself is read as a directory of 0x4949 entries.
    ExifBuilder atHeader;
    // The block begins with "II", the bytes 49 49, so its first two bytes give a count of 0x4949 =
    // 18761 in either byte order.
    atHeader.SetFirstOffset(0);
    std::string tiff = atHeader.Tiff();
    // Just large enough for such a directory: 2 bytes of count, 12 for each of the 18761 entries
    // and 4 for the next-directory offset, 225138 in all.
    tiff.resize(2 + 12 * 0x4949 + 4, '\0');
    EXPECT_NO_THROW(Walk(tiff));
    // One byte less cuts into the next-directory offset, and in the first directory that failure
    // ends the walk.
    tiff.resize(tiff.size() - 1);
    EXPECT_THROW(Walk(tiff), ReadFailure);

    // The first offset lies far behind the end of the small block. The second is -16 as a signed
    // 32-bit number and would point before its start.
    for (std::uint32_t offset : {0x00100000u, 0xFFFFFFF0u}) {
        ExifBuilder b;
        b.SetFirstOffset(offset);
        EXPECT_THROW(Walk(b.Tiff()), ReadFailure) << offset;
    }
}

struct CountingSource : MemoryByteSource {
    using MemoryByteSource::MemoryByteSource;
    std::string_view View(std::int64_t offset, std::int64_t length) override {
        ++reads;
        return MemoryByteSource::View(offset, length);
    }
    int reads = 0;
};

// One read for the entries of a directory, none for values in the entry itself.
TEST_F(DirectoryWalkTest, ReadsEachDirectorysEntriesAtOnce) {
    ExifBuilder empty;
    ExifBuilder three;
    three.Add(three.First(), kIsoSpeed, Short(100));
    three.Add(three.First(), kMake, Ascii("Canon"));
    three.Add(three.First(), kModel, Ascii("abc"));
    const struct { std::string tiff; int reads; } cases[] = {
        {empty.Tiff(), 3},  // first-directory offset, count, next-directory offset
        {three.Tiff(), 5},  // and the entries, and the one long value
    };
    for (const auto& c : cases) {
        ClearPictureInfo();
        PicInfo.ByteOrder = "II";
        CountingSource source(c.tiff);
        WalkDirectories(source, 0);
        EXPECT_EQ(source.reads, c.reads);
    }
}

TEST_F(DirectoryWalkTest, ATenThousandDirectoryChainIsWalkedToItsEnd) {
    // Only the last of the 10001 chained directories points to an Exif directory, so the ISO value
    // is found only if the chain is followed without a limit below that. It also shows that an
    // Exif pointer counts in a chained directory, although the other entries there are not stored.
    ExifBuilder b;
    auto last = b.First();
    for (int i = 0; i < 10000; ++i) {
        const auto next = b.NewDirectory();
        b.Chain(last, next);
        last = next;
    }
    const auto exif = b.NewDirectory();
    b.PointAt(last, kExifPointer, exif);
    b.Add(exif, kIsoSpeed, Short(100));
    EXPECT_EQ(Walk(b.Tiff()).IsoSpeed, 100);
}

// A chain that leads back is walked once round, whether it closes among the first few
// directories or behind many: it costs the reads of the same chain without the way back.
TEST_F(DirectoryWalkTest, AChainLeadingBackIsWalkedOnce) {
    for (const int length : {5, 40, 300}) {
        const auto chainReads = [length](bool leadsBack) {
            ExifBuilder b;
            std::vector<ExifBuilder::Dir> chain = {b.First()};
            for (int i = 1; i < length; ++i) {
                chain.push_back(b.NewDirectory());
                b.Chain(chain[i - 1], chain.back());
            }
            if (leadsBack) b.Chain(chain.back(), chain[static_cast<std::size_t>(length / 2)]);
            ClearPictureInfo();
            PicInfo.ByteOrder = "II";
            CountingSource source(b.Tiff());
            WalkDirectories(source, 0);
            return source.reads;
        };
        EXPECT_EQ(chainReads(true), chainReads(false)) << length;
    }
}

// What a failure costs: directories the report needs fail the whole walk; any other one
// ends by itself, keeps what it stored, and the walk goes on with the Exif directory and
// then the maker note.
struct FailureCase {
    const char* name;
    bool fails;
    // Adds one defect to a file that is complete by then. The table's lambdas capture nothing and
    // so convert to this plain function pointer.
    void (*spoil)(ExifBuilder& b, ExifBuilder::Dir thumbnail, ExifBuilder::Dir exif,
                  ExifBuilder::Dir makerNote);
};

// The same defect costs differently depending on the way to it. A directory reached a second time,
// or one outside the file, fails the walk when an Exif pointer leads there, but merely ends the
// chain when a next-directory offset does.
const FailureCase kFailureCases[] = {
    {"unreadable value in the first directory", true,
     [](ExifBuilder& b, auto, auto, auto) { b.Add(b.First(), kModel, Unreadable()); }},
    {"unreadable value in the Exif directory", true,
     [](ExifBuilder& b, auto, auto exif, auto) { b.Add(exif, 0x9290, Unreadable()); }},
    {"Exif pointer back to the first directory", true,
     [](ExifBuilder& b, auto, auto exif, auto) { b.PointAt(exif, kExifPointer, b.First()); }},
    {"Exif pointer to itself", true,
     [](ExifBuilder& b, auto, auto exif, auto) { b.PointAt(exif, kExifPointer, exif); }},
    {"Exif pointer outside the file", true,
     [](ExifBuilder& b, auto, auto exif, auto) {
         // Little-endian 0x10000000, a positive offset far behind the end. Unlike a negative
         // target, which is passed over, it is followed and fails.
         b.Add(exif, kExifPointer, Raw(kLong, 1, "\x00\x00\x00\x10"s));
     }},
    {"unreadable value in the thumbnail directory", false,
     [](ExifBuilder& b, auto thumbnail, auto, auto) { b.Add(thumbnail, kModel, Unreadable()); }},
    {"thumbnail directory chained back to the first", false,
     [](ExifBuilder& b, auto thumbnail, auto, auto) { b.Chain(thumbnail, b.First()); }},
    {"thumbnail directory chained to itself", false,
     [](ExifBuilder& b, auto thumbnail, auto, auto) { b.Chain(thumbnail, thumbnail); }},
    {"thumbnail directory chained outside the file", false,
     [](ExifBuilder& b, auto thumbnail, auto, auto) { b.SetNextOffset(thumbnail, 0x7FFFFFF0); }},
    {"Exif directory chained back to the first", false,
     [](ExifBuilder& b, auto, auto exif, auto) { b.Chain(exif, b.First()); }},
    {"Exif directory chained outside the file", false,
     [](ExifBuilder& b, auto, auto exif, auto) { b.SetNextOffset(exif, 0x7FFFFFF0); }},
    {"maker note followed by garbage", false,
     [](ExifBuilder& b, auto, auto, auto makerNote) {
         b.OmitNextOffset(makerNote, "\x08\x00\x00\x00");
     }},
    {"unreadable value in the maker note", false,
     [](ExifBuilder& b, auto, auto, auto makerNote) { b.Add(makerNote, kModel, Unreadable()); }},
    {"maker note pointing to the first directory", false,
     [](ExifBuilder& b, auto, auto, auto makerNote) {
         // A loop back into a directory that has been read. Entered from the maker note, it may
         // cost no more than the maker note itself.
         b.PointAt(makerNote, kMakerNote, b.First());
     }},
};

TEST_F(DirectoryWalkTest, AFailureEndsTheWalkOnlyInDirectoriesTheReportNeeds) {
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        ExifBuilder b;
        const auto thumbnail = b.NewDirectory();
        const auto exif = b.NewDirectory();
        const auto makerNote = b.NewDirectory();
        b.Add(b.First(), kMake, Ascii("Canon"));
        b.PointAt(b.First(), kExifPointer, exif);
        b.Chain(b.First(), thumbnail);
        b.Add(exif, kIsoSpeed, Short(100));
        b.AddMakerNote(exif, makerNote);
        b.Add(makerNote, kImageType, Ascii("IMG:JPEG"));
        // Called last, so the entries it adds come behind the good ones, and those have been
        // stored by the time the failure is met.
        c.spoil(b, thumbnail, exif, makerNote);

        if (c.fails) {
            EXPECT_THROW(Walk(b.Tiff()), ReadFailure);
            continue;
        }
        const PictureInfo info = Walk(b.Tiff());
        // The ISO value and the image type come from directories walked after the thumbnail
        // directory, so they also show that the walk went on.
        EXPECT_EQ(info.Make, "Canon");
        EXPECT_EQ(info.IsoSpeed, 100);
        EXPECT_EQ(info.ImageType, "IMG:JPEG");
    }
}

TEST_F(DirectoryWalkTest, AMakerNoteEndsWhereItFails) {
    ExifBuilder b;
    const auto exif = b.NewDirectory();
    const auto makerNote = b.NewDirectory();
    b.Add(b.First(), kMake, Ascii("Canon"));
    b.PointAt(b.First(), kExifPointer, exif);
    b.AddMakerNote(exif, makerNote);
    b.Add(makerNote, kImageType, Ascii("IMG:JPEG"));
    // The image number is expected as a LONG, as in CanonFile. A SHORT ends the maker note here:
    // the image type before it is kept, and neither this value nor the owner name behind it is
    // stored.
    b.Add(makerNote, kImageNumber, Short(7));
    b.Add(makerNote, kOwnerName, Ascii("Erika"));
    const PictureInfo info = Walk(b.Tiff());
    EXPECT_EQ(info.ImageType, "IMG:JPEG");
    EXPECT_EQ(info.ImageNumber, "");
    EXPECT_EQ(info.OwnerName, "");
}

// The GPS directory ends by itself on a failure, reads no next-directory offset, and a
// GPS pointer counts only in the first directory.
struct GpsCase {
    const char* name;
    // Gets a file whose GPS directory is filled but which nothing points to yet. A case that adds
    // no pointer from the first directory therefore expects no GPS lines.
    void (*build)(ExifBuilder& b, ExifBuilder::Dir exif, ExifBuilder::Dir makerNote,
                  ExifBuilder::Dir gps);
    const char* latitudeText;  // what the walk stores from the GPS directory
    // Whether the altitude of 519 metres is expected as well. A false value means its text must
    // stay empty.
    bool altitude;
};

// Where a case adds the reference "S", the entry is bait: had it been read, the latitude would no
// longer end in N.
const GpsCase kGpsCases[] = {
    {"a GPS directory as it comes",
     [](ExifBuilder& b, auto, auto, auto gps) { b.PointAt(b.First(), kGpsPointer, gps); },
     "48,139833° N", true},
    {"unreadable value in the GPS directory",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         // Latitude, reference and altitude have been stored by this point. The failure ends the
         // directory, so the "S" in the next entry is never reached.
         b.Add(gps, 0x001B, Unreadable());  // the processing method
         b.Add(gps, kGpsLatitudeRef, Ascii("S"));
     },
     "48,139833° N", true},
    {"count no file can hold",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         b.Add(gps, 0x0007, Raw(kRational, 0x7FFFFFFF, ""));
         b.Add(gps, kGpsLatitudeRef, Ascii("S"));
     },
     "48,139833° N", true},
    {"GPS pointer to the first directory",
     [](ExifBuilder& b, auto, auto, auto) { b.PointAt(b.First(), kGpsPointer, b.First()); },
     "", false},
    {"GPS pointer to the Exif directory",
     [](ExifBuilder& b, auto exif, auto, auto) { b.PointAt(b.First(), kGpsPointer, exif); },
     "", false},
    {"GPS pointer to the maker note",
     [](ExifBuilder& b, auto, auto makerNote, auto) {
         // The maker note has been read by the time the GPS pointer is followed, and a directory
         // is not read twice, not even as another kind.
         b.PointAt(b.First(), kGpsPointer, makerNote);
     },
     "", false},
    {"GPS pointer outside the file",
     [](ExifBuilder& b, auto, auto, auto) {
         b.Add(b.First(), kGpsPointer, Raw(kLong, 1, "\x10\x00\x00\x10"s));
     },
     "", false},
    {"GPS directory read as an Exif directory first",
     [](ExifBuilder& b, auto exif, auto, auto gps) {
         // The GPS pointer comes first in the file, yet the directory is taken by the Exif
         // pointer. GPS is thus read after the Exif directory, finds its target used up and stores
         // nothing.
         b.PointAt(b.First(), kGpsPointer, gps);
         b.PointAt(exif, kExifPointer, gps);
     },
     "", false},
    {"Exif and maker-note pointers in the GPS directory are not followed",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         // The offset lies outside the file in both byte orders, so following this pointer would
         // fail the whole walk instead of leaving the record as it is.
         b.Add(gps, kExifPointer, Raw(kLong, 1, "\x10\x00\x00\x10"s));
         const auto other = b.NewDirectory();
         // Read as a maker note, this would replace "IMG:JPEG" in the record.
         b.Add(other, kImageType, Ascii("other"));
         b.PointAt(gps, kMakerNote, other);
     },
     "48,139833° N", true},
    {"GPS pointers elsewhere are not followed",
     [](ExifBuilder& b, auto exif, auto makerNote, auto gps) {
         b.PointAt(exif, kGpsPointer, gps);
         b.PointAt(makerNote, kGpsPointer, gps);
     },
     "", false},
    {"a GPS pointer inside the GPS directory makes no loop",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         b.PointAt(gps, kGpsPointer, gps);
     },
     "48,139833° N", true},
    {"the first of two GPS pointers",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         const auto other = b.NewDirectory();
         // Had the second pointer replaced the first, neither latitude nor altitude would be
         // found, as this directory holds nothing but the reference.
         b.Add(other, kGpsLatitudeRef, Ascii("S"));
         b.PointAt(b.First(), kGpsPointer, other);
     },
     "48,139833° N", true},
    {"nothing chained behind the GPS directory is read",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         const auto behind = b.NewDirectory();
         // One bait for each part of the record: the make, the ISO value and the latitude
         // reference would all change if the chain were followed.
         b.Add(behind, kMake, Ascii("Nikon"));
         b.Add(behind, kIsoSpeed, Short(800));
         b.Add(behind, kGpsLatitudeRef, Ascii("S"));
         b.Chain(gps, behind);
     },
     "48,139833° N", true},
    {"wrong types and counts give no line",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         // A later entry with the same tag replaces the good one before it. Text where three
         // RATIONALs are expected, or a SHORT for the altitude, gives no value, and the earlier
         // one does not come back.
         b.Add(gps, kGpsLatitude, Ascii("48.139833"));
         b.Add(gps, kGpsAltitude, Short(12));
     },
     "", false},
    {"zero denominators give no line",
     [](ExifBuilder& b, auto, auto, auto gps) {
         b.PointAt(b.First(), kGpsPointer, gps);
         // One zero denominator, here in the minutes, is enough to drop the whole latitude: the
         // degrees alone are not shown.
         b.Add(gps, kGpsLatitude, Rationals({{48, 1}, {8, 0}, {234, 10}}));
         b.Add(gps, kGpsAltitude, Rational(519, 0));
     },
     "", false},
};

TEST_F(DirectoryWalkTest, TheGpsDirectoryCostsOnlyItsOwnEntries) {
    for (const GpsCase& c : kGpsCases) {
        // The raw offsets used in the table read the same in both byte orders, so one table of
        // cases serves for both.
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            SCOPED_TRACE(testing::Message() << c.name << (order == Order::BigEndian ? ", MM" : ""));
            ExifBuilder b(order);
            const auto exif = b.NewDirectory();
            const auto makerNote = b.NewDirectory();
            const auto gps = b.NewDirectory();
            b.Add(b.First(), kMake, Ascii("Canon"));
            b.PointAt(b.First(), kExifPointer, exif);
            b.Add(exif, kIsoSpeed, Short(100));
            b.AddMakerNote(exif, makerNote);
            b.Add(makerNote, kImageType, Ascii("IMG:JPEG"));
            b.Add(gps, kGpsLatitudeRef, Ascii("N"));
            b.Add(gps, kGpsLatitude, kLatitude);
            b.Add(gps, kGpsAltitude, Rational(519, 1));
            // Called after the good entries are in place, so what a case adds stands behind them
            // and can overwrite them or break off the directory.
            c.build(b, exif, makerNote, gps);

            const PictureInfo info = Walk(b.Tiff());
            // These three are the same for each case: whatever happens to the GPS directory, the
            // others keep their values.
            EXPECT_EQ(info.Make, "Canon");
            EXPECT_EQ(info.IsoSpeed, 100);
            EXPECT_EQ(info.ImageType, "IMG:JPEG");
            EXPECT_EQ(info.GpsLatitudeText, c.latitudeText);
            EXPECT_EQ(info.GpsAltitudeText, c.altitude ? "519" : "");
        }
    }
}

// A file whose thumbnail directory holds `picture`, which ends the file, and then the given
// later entries, which overwrite the thumbnail's.
std::string ThumbnailFile(Order order, const std::string& picture,
                          const std::vector<std::pair<std::uint16_t, Value>>& later) {
    ExifBuilder b(order);
    const auto thumbnail = b.NewDirectory();
    b.Chain(b.First(), thumbnail);
    // Writes entries for both the offset and the length, so a case in `later` needs to name only
    // the one it changes.
    b.AddThumbnail(thumbnail, picture);
    for (const auto& [tag, value] : later) b.Add(thumbnail, tag, value);
    return b.Tiff();
}

// The thumbnail's place is kept only when the bytes lie wholly inside the file.
TEST_F(DirectoryWalkTest, TheThumbnailIsPlacedOnlyWhollyInsideTheFile) {
    const std::string picture = SmallJpegPicture();
    const auto size = static_cast<std::uint32_t>(picture.size());
    // Position and length are kept or dropped together, so one flag covers both. For the largest
    // offset, 0xFFFFFFFF + 1 is 0 in 32 bits and would seem to lie inside the file, so the end has
    // to be worked out in a wider type.
    const struct {
        const char* name;
        std::vector<std::pair<std::uint16_t, Value>> later;
        bool placed;
    } cases[] = {
        {"as it comes", {}, true},
        {"a length as a SHORT",
         {{kThumbnailLength, Short(static_cast<std::uint16_t>(size))}}, true},
        {"one byte longer than the file", {{kThumbnailLength, Long(size + 1)}}, false},
        {"a huge length", {{kThumbnailLength, Long(0xFFFFFFFF)}}, false},
        {"an offset behind the file", {{kThumbnailOffset, Long(0x7FFFFFF0)}}, false},
        {"the largest offset", {{kThumbnailOffset, Long(0xFFFFFFFF)}, {kThumbnailLength, Long(1)}},
         false},
        {"a length of 0", {{kThumbnailLength, Long(0)}}, false},
        {"an offset of no number", {{kThumbnailOffset, Raw(kUndefined, 3, "\x08\x00\x00"s)}},
         false},
        {"a length of no number", {{kThumbnailLength, Ascii("1234")}}, false},
    };
    for (const auto& c : cases) {
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            SCOPED_TRACE(testing::Message() << c.name << (order == Order::BigEndian ? ", MM" : ""));
            const std::string tiff = ThumbnailFile(order, picture, c.later);
            const PictureInfo info = Walk(tiff);
            // The picture ends the file, so it starts at tiff.size() - size, and a length of size
            // + 1 already reaches one byte too far. A dropped thumbnail leaves 0 in both fields.
            EXPECT_EQ(info.ThumbnailPosition,
                      c.placed ? static_cast<std::int64_t>(tiff.size() - size) : 0);
            EXPECT_EQ(info.ThumbnailLength, c.placed ? size : 0);
        }
    }
}

TEST_F(DirectoryWalkTest, TheThumbnailIsTheThumbnailDirectorysOwn) {
    const std::string picture = SmallJpegPicture();
    // Bytes that are no picture are placed as well: showing them is the preview's business.
    const std::string noPicture(picture.size(), 'x');
    EXPECT_EQ(Walk(ThumbnailFile(Order::LittleEndian, noPicture, {})).ThumbnailLength,
              static_cast<std::int64_t>(picture.size()));
    // A failure after its entries ends the directory and keeps them.
    EXPECT_EQ(Walk(ThumbnailFile(Order::LittleEndian, picture, {{kModel, Unreadable()}}))
                  .ThumbnailLength,
              static_cast<std::int64_t>(picture.size()));

    // The same picture in two places where it does not count: in the first directory itself, and
    // in the third directory of the chain. Only the directory directly behind the first is the
    // thumbnail directory.
    ExifBuilder first;
    first.AddThumbnail(first.First(), picture);
    ExifBuilder behind;
    const auto thumbnail = behind.NewDirectory();
    const auto second = behind.NewDirectory();
    behind.Chain(behind.First(), thumbnail);
    behind.Chain(thumbnail, second);
    behind.AddThumbnail(second, picture);
    for (const ExifBuilder* b : {&first, &behind}) {
        EXPECT_EQ(Walk(b->Tiff()).ThumbnailLength, 0);
    }
}

TEST_F(DirectoryWalkTest, AWalkThatFailsPlacesNoThumbnail) {
    ExifBuilder b;
    const auto thumbnail = b.NewDirectory();
    const auto exif = b.NewDirectory();
    b.Chain(b.First(), thumbnail);
    b.AddThumbnail(thumbnail, SmallJpegPicture());
    b.PointAt(b.First(), kExifPointer, exif);
    // The Exif directory is walked after the thumbnail directory, so the thumbnail's entries have
    // been read when this value fails the walk. Its place must not be left in the record all the
    // same.
    b.Add(exif, kModel, Unreadable());
    EXPECT_THROW(Walk(b.Tiff()), ReadFailure);
    // Walk throws before it can return the record, so the global one is looked at directly.
    EXPECT_EQ(PicInfo.ThumbnailLength, 0);
}

}  // namespace

namespace {

// Walks a block of another container, PicInfo kept as it is.
void WalkBlock(const std::string& tiff, const TiffBlockWalk& how) {
    MemoryByteSource source(tiff);
    Readable(WalkTiffBlock(source, 0, how));
}

TEST_F(DirectoryWalkTest, ABlockStartsWithTheKindAndByteOrderItIsGiven) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        ExifBuilder b(order);
        // The same two entries give different results by kind: the make counts only in a first
        // directory and the ISO value only in an Exif directory, so each walk must store one and
        // leave the other.
        b.Add(b.First(), kIsoSpeed, Short(400));
        b.Add(b.First(), kMake, Ascii("Canon"));
        const bool bigEndian = order == Order::BigEndian;
        ClearPictureInfo();  // ByteOrder two spaces: the walk goes by what it is given
        WalkBlock(b.Tiff(), {kFirstDirectory, bigEndian, true});
        EXPECT_EQ(PicInfo.IsoSpeed, 0);
        EXPECT_EQ(PicInfo.Make, "Canon");
        ClearPictureInfo();
        WalkBlock(b.Tiff(), {kExifDirectory, bigEndian, true});
        EXPECT_EQ(PicInfo.IsoSpeed, 400);
        EXPECT_EQ(PicInfo.Make, "");
    }
}

TEST_F(DirectoryWalkTest, PointersInABlockAreFollowedOnlyWhenAsked) {
    ExifBuilder b;
    const auto exif = b.NewDirectory();
    const auto makerNote = b.NewDirectory();
    b.Add(b.First(), kMake, Ascii("Canon"));
    b.PointAt(b.First(), kExifPointer, exif);
    b.Add(exif, kIsoSpeed, Short(400));
    b.AddMakerNote(exif, makerNote);
    b.Add(makerNote, kOwnerName, Ascii("Erika"));
    // With pointers off, the Exif directory is not entered, and so the maker note, which hangs on
    // it, is not reached either.
    for (const bool follow : {true, false}) {
        ClearPictureInfo();
        WalkBlock(b.Tiff(), {kFirstDirectory, false, follow});
        EXPECT_EQ(PicInfo.IsoSpeed, follow ? 400 : 0);
        EXPECT_EQ(PicInfo.OwnerName, follow ? "Erika" : "");
    }
}

TEST_F(DirectoryWalkTest, AMakerNoteBlockIsReadForCanonAndFailsOnlyItself) {
    ExifBuilder b;
    b.Add(b.First(), kOwnerName, Ascii("Erika"));
    // Stands behind the owner name, so a maker note that ends here has stored the name already.
    b.Add(b.First(), kImageType, Unreadable());
    const std::string tiff = b.Tiff();
    for (const char* make : {"Canon", "Nikon"}) {
        ClearPictureInfo();
        // The block has no Make entry, so the record must hold the make before the walk. It alone
        // decides here whether the maker note is read.
        PicInfo.Make = make;
        EXPECT_NO_THROW(WalkBlock(tiff, {kMakerNoteDirectory, false, false}));
        EXPECT_EQ(PicInfo.OwnerName, PicInfo.Make == "Canon" ? "Erika" : "");
        // Not even its first-directory offset needs to be there.
        EXPECT_NO_THROW(WalkBlock(tiff.substr(0, 6), {kMakerNoteDirectory, false, false}));
    }
    // A block read as the first or the Exif directory fails the report.
    for (const int kind : {kFirstDirectory, kExifDirectory}) {
        // The very bytes that a maker note gets over. Cut to six, the block ends inside its
        // four-byte first-directory offset, which starts at byte 4, so not even the first
        // directory can be found.
        EXPECT_THROW(WalkBlock(tiff, {kind, false, false}), ReadFailure);
        EXPECT_THROW(WalkBlock(tiff.substr(0, 6), {kind, false, false}), ReadFailure);
    }
}

// Little-endian TIFF bytes written by hand, for blocks too large for the builder.
struct RawTiff {
    std::string bytes = "II*\0\x08\0\0\0"s;

    void Put16(std::uint32_t number) {
        for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    }
    void Put32(std::uint32_t number) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    }
    void Entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t field) {
        Put16(tag);
        Put16(type);
        Put32(count);
        Put32(field);
    }
};

// Walks a source whose TIFF header is at 0, in little-endian order.
PictureInfo WalkSource(ByteSource& source) {
    ClearPictureInfo();
    PicInfo.ByteOrder = "II";
    Readable(WalkDirectories(source, 0));
    return PicInfo;
}

// A directory of 65,535 entries whose long values each span a file of 16 MiB: the values no
// rule uses are never read, whatever their number and length; a value that a rule uses is read
// once each, but only its first 64 KiB, and what a walk may read in all is bounded.
TEST_F(DirectoryWalkTest, LongValuesCostOnlyWhatTheRulesUse) {
    constexpr std::uint32_t kSize = 16 * 1024 * 1024;
    constexpr std::uint32_t kEntries = 65535;
    const auto directoryOf = [&](std::uint16_t (*tagOf)(std::uint32_t)) {
        RawTiff tiff;
        tiff.Put16(kEntries);
        for (std::uint32_t i = 0; i < kEntries; ++i) tiff.Entry(tagOf(i), kUndefined, kSize, 0);
        tiff.Put32(0);
        return tiff.bytes;
    };
    // Tags that no rule knows, thumbnail tags outside the thumbnail directory among them.
    SparseByteSource unused(
        directoryOf([](std::uint32_t i) { return static_cast<std::uint16_t>(0xF000 + i % 0x0201); }),
        kSize);
    largestAllocation = 0;
    EXPECT_NO_THROW(WalkSource(unused));
    EXPECT_LT(unused.bytesRead, 1024 * 1024);
    EXPECT_LT(largestAllocation, 1024 * 1024u);

    SparseByteSource allMake(directoryOf([](std::uint32_t) { return kMake; }), kSize);
    EXPECT_THROW(WalkSource(allMake), ReadFailure);
    EXPECT_LT(allMake.bytesRead, 18 * 1024 * 1024);

    // One value longer than the file fails as before, used or not.
    for (const std::uint16_t tag : {kMake, std::uint16_t{0xF000}}) {
        RawTiff tiff;
        tiff.Put16(1);
        tiff.Entry(tag, kUndefined, kSize + 1, 0);
        tiff.Put32(0);
        SparseByteSource source(tiff.bytes, kSize);
        EXPECT_THROW(WalkSource(source), ReadFailure) << tag;
    }
}

// A value is cut to its first 64 KiB, but a colour profile's description may stand behind
// them: a profile is given whole.
TEST_F(DirectoryWalkTest, AColourProfileOfMoreThan64KibIsGivenWhole) {
    const std::string small = fixture::ColourProfile(fixture::TextDescription("Wide Gamut RGB"));
    // 100,000 bytes in front of the tags' data: the profile's size and both tags' offsets grow.
    constexpr std::uint32_t kMore = 100'000;
    constexpr std::size_t kTagDataAt = 128 + 4 + 2 * 12;
    const auto grown = [&small](std::size_t at) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            number = number << 8 | static_cast<unsigned char>(small[at + i]);
        }
        number += kMore;
        return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 8), static_cast<char>(number)};
    };
    const std::string profile = grown(0) + small.substr(4, 136 - 4) + grown(136) +
                                small.substr(140, 148 - 140) + grown(148) +
                                small.substr(152, kTagDataAt - 152) + std::string(kMore, '\0') +
                                small.substr(kTagDataAt);

    fixture::ExifBuilder b;
    b.Add(b.First(), 0x010F, fixture::Ascii("Maker"));
    b.Add(b.First(), 0x8773, fixture::Undefined(profile));
    EXPECT_EQ(Walk(b.Tiff()).ColourProfileDescription, "Wide Gamut RGB");
}

// A sparse file of 5 GB with three values of almost 2 GiB: one no rule uses, a colour profile
// longer than any that is read, and the Model.
TEST_F(DirectoryWalkTest, AFileOfGigabytesCostsTheBytesOfItsDirectories) {
    constexpr std::int64_t kSize = 5'000'000'000;
    constexpr std::uint32_t kLength = 0x7FFFFFF0;
    RawTiff tiff;
    tiff.Put16(5);
    tiff.Entry(kMake, kAscii, 4, 0x00434241);  // "ABC" in the entry
    tiff.Entry(kModel, kUndefined, kLength, 0x40000000);
    tiff.Entry(0x02BC, kByte, kLength, 0x10000000);
    tiff.Entry(0x8773, kUndefined, kLength, 0x70000000);
    tiff.Entry(kDateTime, kAscii, 20, 0);  // "II*" read as its date
    tiff.Put32(0);
    tiff.bytes += std::string(100000, 'x');  // the Model's first bytes stand here
    SparseByteSource source(tiff.bytes, kSize);
    // The model's value starts at 1 GiB, where the file holds zeros.
    largestAllocation = 0;
    const PictureInfo info = WalkSource(source);
    EXPECT_EQ(info.Make, "ABC");
    EXPECT_EQ(info.Model, "");
    EXPECT_LT(source.bytesRead, 100 * 1024);
    EXPECT_LT(largestAllocation, 1024 * 1024u);

    // A rule is given a long value's first 64 KiB.
    RawTiff longModel;
    longModel.Put16(1);
    longModel.Entry(kModel, kUndefined, 100000, 26);  // behind the directory
    longModel.Put32(0);
    longModel.bytes += std::string(100000, 'x');
    SparseByteSource cut(longModel.bytes, kSize);
    EXPECT_TRUE(WalkSource(cut).Model == std::string(64 * 1024, 'x'));
}

// Two million empty directories chained one behind another (12 MB): the chain ends after a
// bounded number of them, so that neither the directories remembered nor the bytes read grow
// with the file, and the Exif directory is still read.
TEST_F(DirectoryWalkTest, AChainOfMillionsOfDirectoriesEndsEarly) {
    constexpr std::uint32_t kChained = 2'000'000;
    constexpr std::uint32_t kFirst = 8;
    constexpr std::uint32_t kExif = kFirst + 18;  // behind the first directory of one entry
    RawTiff tiff;
    tiff.Put16(1);
    tiff.Entry(kExifPointer, kLong, 1, kExif);
    tiff.Put32(kExif + 16);  // the chain starts behind the Exif directory
    tiff.Put16(1);
    tiff.Entry(kIsoSpeed, kShort, 1, 100);
    tiff.Put32(0);
    tiff.bytes.reserve(tiff.bytes.size() + 6 * std::size_t{kChained});
    for (std::uint32_t i = 1; i <= kChained; ++i) {
        tiff.Put16(0);
        tiff.Put32(i == kChained ? 0 : static_cast<std::uint32_t>(tiff.bytes.size() + 4));
    }
    SparseByteSource source(tiff.bytes, static_cast<std::int64_t>(tiff.bytes.size()));
    largestAllocation = 0;
    EXPECT_EQ(WalkSource(source).IsoSpeed, 100);
    EXPECT_LT(source.reads, 3 * 20'000);
    EXPECT_LT(largestAllocation, 1024 * 1024u);
}

}  // namespace

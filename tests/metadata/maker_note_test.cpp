// The maker notes of every maker: recognised by header and Make, read from their own origin
// and byte order, in files of either byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "language/lang_table.h"
#include "metadata/directory_walk.h"
#include "metadata/lens_and_serials.h"
#include "metadata/picture_info.h"
#include "support/exif_builder.h"
#include "support/memory_byte_source.h"

namespace {

using namespace fixture;
using namespace std::string_literals;

constexpr std::uint16_t kMake = 0x010F;
constexpr std::uint16_t kExifPointer = 0x8769;

PictureInfo Walk(const std::string& tiff) {
    ClearPictureInfo();
    PicInfo.ByteOrder = tiff.substr(0, 2);
    MemoryByteSource source(tiff);
    WalkDirectories(source, 0);
    return PicInfo;
}

std::string Mark(Order order) { return order == Order::LittleEndian ? "II" : "MM"; }

// A TIFF header in the given order whose first directory follows it.
std::string TiffHeader(Order order) {
    return order == Order::LittleEndian ? "II\x2a\x00\x08\x00\x00\x00"s : "MM\x00\x2a\x00\x00\x00\x08"s;
}

struct Shown {
    std::string lens;
    std::string serial;
    std::string lensSerial;
    std::optional<std::uint32_t> shutterCount;
    std::string imageNumber;
};

struct MakerCase {
    const char* name;
    const char* make;
    // The frame of the note, in the note's own order where it has one.
    std::function<MakerNoteFrame(Order noteOrder)> frame;
    std::function<void(ExifBuilder& b, ExifBuilder::Dir note)> fill;
    Shown shown;
};

const MakerCase kMakers[] = {
    {"Canon", "Canon", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0008, Long(1000002));
         b.Add(note, 0x000C, Long(560018150));
         b.Add(note, 0x0095, Ascii("EF-S18-55mm f/3.5-5.6 IS II"));
         b.Add(note, 0x4019, Undefined("\x00\x00\x27\xce\xd3\x00\x00\x00"s));
     },
     {"EF-S18-55mm f/3.5-5.6 IS II", "0560018150", "000027ced3", std::nullopt, "100-0002"}},
    {"Nikon with its own TIFF header", "NIKON CORPORATION",
     [](Order order) { return MakerNoteFrame{"Nikon\0\2\x10\0\0"s + TiffHeader(order), 10, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x001D, Ascii("6107872"));
         b.Add(note, 0x0084, Rationals({{180, 10}, {550, 10}, {35, 10}, {56, 10}}));
         b.Add(note, 0x00A7, Long(395));
     },
     {"18-55mm f/3.5-5.6", "6107872", "", 395, ""}},
    {"Nikon without a header", "NIKON CORPORATION", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0084, Rationals({{50, 1}, {50, 1}, {18, 10}, {18, 10}}));
         b.Add(note, 0x00A0, Ascii("NO= 30045efe"));
         b.Add(note, 0x00A7, Long(1204));
     },
     {"50mm f/1.8", "NO= 30045efe", "", 1204, ""}},
    {"Olympus with its equipment directory", "OLYMPUS IMAGING CORP.",
     [](Order order) { return MakerNoteFrame{"OLYMPUS\0"s + Mark(order) + "\x03\x00"s, 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         const auto equipment = b.NewDirectory();
         b.Add(equipment, 0x0101, Ascii("B9V508278"));
         b.Add(equipment, 0x0202, Ascii("ABG366769"));
         b.Add(equipment, 0x0203, Ascii("OLYMPUS M.14-42mm F3.5-5.6 II R"));
         b.EmbedDirectory(note, 0x2010, equipment);
     },
     {"OLYMPUS M.14-42mm F3.5-5.6 II R", "B9V508278", "ABG366769", std::nullopt, ""}},
    {"OM System", "OM Digital Solutions",
     [](Order order) { return MakerNoteFrame{"OM SYSTEM\0\0\0"s + Mark(order) + "\x04\x00"s, 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         const auto equipment = b.NewDirectory();
         b.Add(equipment, 0x0203, Ascii("OM SYSTEM M.12-45mm F4.0 PRO"));
         b.EmbedDirectory(note, 0x2010, equipment);
     },
     {"OM SYSTEM M.12-45mm F4.0 PRO", "", "", std::nullopt, ""}},
    {"older Olympus", "OLYMPUS OPTICAL CO.,LTD",
     [](Order) { return MakerNoteFrame{"OLYMP\0\x01\x00"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0404, Ascii("115332808                      "));
         const auto equipment = b.NewDirectory();
         b.Add(equipment, 0x0202, Ascii("050105886"));
         b.EmbedDirectory(note, 0x2010, equipment);
     },
     {"", "115332808", "050105886", std::nullopt, ""}},
    {"Panasonic", "Panasonic", [](Order) { return MakerNoteFrame{"Panasonic\0\0\0"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0025, Undefined("(F11) 2013:11:09"));
         b.Add(note, 0x0051, Ascii("LUMIX G VARIO 14-42/F3.5-5.6"));
         b.Add(note, 0x0052, Ascii("XA1234567"));
     },
     {"LUMIX G VARIO 14-42/F3.5-5.6", "", "XA1234567", std::nullopt, ""}},
    {"a Leica made by Panasonic", "LEICA", [](Order) { return MakerNoteFrame{"LEICA\0\0\0"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0051, Ascii("LEICA DC VARIO-SUMMILUX 10.9-34mm / F1.7-2.8"));
     },
     {"LEICA DC VARIO-SUMMILUX 10.9-34mm / F1.7-2.8", "", "", std::nullopt, ""}},
    {"Leica", "LEICA CAMERA AG", [](Order) { return MakerNoteFrame{"LEICA\0\x06\0"s, 0}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0303, Ascii("Vario-Elmar T 1:3.5-5.6 / 18-56 ASPH."));
         b.Add(note, 0x0305, Long(4567890));
     },
     {"Vario-Elmar T 1:3.5-5.6 / 18-56 ASPH.", "4567890", "", std::nullopt, ""}},
    // The count is enciphered with the note's date and time.
    {"Pentax", "PENTAX Corporation",
     [](Order order) { return MakerNoteFrame{"AOC\0"s + Mark(order), std::nullopt, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0006, Undefined("\x07\xd8\x03\x02"));
         b.Add(note, 0x0007, Undefined("\x0c\x01\x17"));
         b.Add(note, 0x005D, Undefined("\xf4\x26\xed\x8d"));
         b.Add(note, 0x0229, Ascii("4012345"));
     },
     {"", "4012345", "", 1648, ""}},
    {"Pentax counting from the note", "RICOH IMAGING COMPANY, LTD.",
     [](Order order) { return MakerNoteFrame{"PENTAX \0"s + Mark(order), 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x0229, Ascii("4012345"));
     },
     {"", "4012345", "", std::nullopt, ""}},
    {"Sony", "SONY", [](Order) { return MakerNoteFrame{"SONY DSC \0\0\0"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) { b.Add(note, 0x2031, Ascii("03123456")); },
     {"", "03123456", "", std::nullopt, ""}},
    {"Sigma", "SIGMA", [](Order) { return MakerNoteFrame{"SIGMA\0\0\0\x01\x00"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) { b.Add(note, 0x0002, Ascii("1001403")); },
     {"", "1001403", "", std::nullopt, ""}},
    {"Kodak", "EASTMAN KODAK COMPANY",
     [](Order order) { return MakerNoteFrame{TiffHeader(order), 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         const auto camera = b.NewDirectory();
         b.Add(camera, 0xFA19, Ascii("KCXHZ81300092"));
         b.EmbedDirectory(note, 0xFC00, camera);
     },
     {"", "KCXHZ81300092", "", std::nullopt, ""}},
    // Always little-endian, whatever the file's order.
    {"Fujifilm", "FUJIFILM",
     [](Order) { return MakerNoteFrame{"FUJIFILM\x0c\x00\x00\x00"s, 0, Order::LittleEndian}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x1404, SRational(63, 10));
         b.Add(note, 0x1405, SRational(189, 10));
         b.Add(note, 0x1406, SRational(28, 10));
         b.Add(note, 0x1407, SRational(49, 10));
     },
     {"6.3-18.9mm f/2.8-4.9", "", "", std::nullopt, ""}},
};

// A file of the make with an Exif directory (ISO 100) and a directory for its maker note.
struct CameraFile {
    CameraFile(const char* make, Order order = Order::LittleEndian) : b(order) {
        b.Add(b.First(), kMake, Ascii(make));
        b.PointAt(b.First(), kExifPointer, exif);
        b.Add(exif, 0x8827, Short(100));
    }
    ExifBuilder b;
    const ExifBuilder::Dir exif = b.NewDirectory();
    const ExifBuilder::Dir note = b.NewDirectory();
};

std::string MakerFile(const MakerCase& c, Order order, Order noteOrder) {
    CameraFile file(c.make, order);
    c.fill(file.b, file.note);
    file.b.AddMakerNote(file.exif, file.note, c.frame(noteOrder));
    return file.b.Tiff();
}

class MakerNoteTest : public ::testing::Test {
protected:
    void SetUp() override { LangTable.clear(); }
};

TEST_F(MakerNoteTest, EveryMakersNoteInEveryByteOrder) {
    for (const MakerCase& c : kMakers) {
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            for (const Order noteOrder : {Order::LittleEndian, Order::BigEndian}) {
                SCOPED_TRACE(testing::Message() << c.name << ", file " << Mark(order) << ", note "
                                                << Mark(noteOrder));
                const PictureInfo info = Walk(MakerFile(c, order, noteOrder));
                EXPECT_EQ(info.IsoSpeed, 100);
                EXPECT_EQ(info.LensModel, c.shown.lens);
                EXPECT_EQ(info.SerialNumber, c.shown.serial);
                EXPECT_EQ(info.LensSerialNumber, c.shown.lensSerial);
                EXPECT_EQ(info.ShutterCount, c.shown.shutterCount);
                EXPECT_EQ(info.ImageNumber, c.shown.imageNumber);
            }
        }
    }
}

// A note is read only as its own maker's: another maker's note, a note too short for its
// header and a Canon note in a file of another make give nothing.
TEST_F(MakerNoteTest, NotesOfNoKnownFormatAreLeftUnread) {
    const struct {
        const char* name;
        const char* make;
        MakerNoteFrame frame;
    } cases[] = {
        {"Canon's directory in a Casio file", "CASIO", {}},
        {"a Nikon header without its TIFF header", "NIKON", {"Nikon\0\2\x10\0\0XX\0\x2a\0\0\0\x08"s, 10}},
        {"a Pentax header with its mark missing", "PENTAX", {"PENTAX \0XX"s, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraFile file(c.make);
        file.b.Add(file.note, 0x000C, Long(560018150));
        file.b.Add(file.note, 0x001D, Ascii("6107872"));
        file.b.Add(file.note, 0x0229, Ascii("4012345"));
        file.b.AddMakerNote(file.exif, file.note, c.frame);
        const PictureInfo info = Walk(file.b.Tiff());
        EXPECT_EQ(info.IsoSpeed, 100);
        EXPECT_EQ(info.SerialNumber, "");
    }
    // A note too short for any header of its maker.
    CameraFile file("FUJIFILM");
    file.b.Add(file.exif, 0x927C, Undefined("FUJIFI"));
    EXPECT_EQ(Walk(file.b.Tiff()).IsoSpeed, 100);
}

// A photo editor that moved the note kept its offsets: they point where the note used to be.
TEST_F(MakerNoteTest, AMovedCanonNoteIsReadAtItsNewPlace) {
    const struct {
        const char* name;
        std::int64_t staleBy;
        std::optional<Order> noteOrder;  // the block's when none
    } cases[] = {
        {"offsets behind the end of the file", 0x10000, std::nullopt},
        {"offsets into the note's entries", -20, std::nullopt},
        {"a note left in the other byte order", -20, Order::BigEndian},
        {"offsets in place", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << Mark(order));
            CameraFile file("Canon", order);
            file.b.Add(file.note, 0x0006, Ascii("IMG:EOS 600D JPEG"));
            file.b.Add(file.note, 0x000C, Long(560018150));
            file.b.Add(file.note, 0x0095, Ascii("EF-S18-55mm f/3.5-5.6 IS II"));
            // The note's first value stands right behind its directory.
            file.b.AddMakerNote(file.exif, file.note,
                                {"", std::nullopt, c.noteOrder.value_or(order), c.staleBy});
            const PictureInfo info = Walk(file.b.Tiff());
            EXPECT_EQ(info.ImageType, "IMG:EOS 600D JPEG");
            EXPECT_EQ(info.SerialNumber, "0560018150");
            EXPECT_EQ(info.LensModel, "EF-S18-55mm f/3.5-5.6 IS II");
        }
    }
}

TEST_F(MakerNoteTest, AShiftThatLeavesAValueOutsideTheBlockIsNotTaken) {
    CameraFile file("Canon");
    file.b.Add(file.note, 0x0006, Ascii("IMG:EOS 600D JPEG"));
    // Claims far more bytes than the block holds, wherever the note stands.
    file.b.Add(file.note, 0x0095, Raw(kAscii, 0x100000, "EF-S18-55mm"));
    file.b.AddMakerNote(file.exif, file.note, {"", std::nullopt, std::nullopt, 0x10000});
    const PictureInfo info = Walk(file.b.Tiff());
    EXPECT_EQ(info.IsoSpeed, 100);
    EXPECT_EQ(info.ImageType, "");
}

// The Exif directory's items come first, whichever directory the walk reads first.
TEST_F(MakerNoteTest, TheExifItemsComeBeforeTheMakerNotes) {
    CameraFile file("NIKON CORPORATION");
    ExifBuilder& b = file.b;
    const auto exif = file.exif;
    const auto note = file.note;
    b.AddMakerNote(exif, note, {"Nikon\0\2\x10\0\0"s + TiffHeader(Order::LittleEndian), 10});
    b.Add(exif, 0xA431, Ascii("3001234"));
    b.Add(exif, 0xA432, Rationals({{70, 1}, {200, 1}, {28, 10}, {28, 10}}));
    b.Add(exif, 0xA435, Ascii("211557"));
    b.Add(note, 0x001D, Ascii("9999999"));
    b.Add(note, 0x0084, Rationals({{180, 10}, {550, 10}, {35, 10}, {56, 10}}));
    PictureInfo info = Walk(b.Tiff());
    EXPECT_EQ(info.SerialNumber, "3001234");
    EXPECT_EQ(info.LensModel, "70-200mm f/2.8");
    EXPECT_EQ(info.LensSerialNumber, "211557");

    b.Add(exif, 0xA434, Ascii("AF-S VR Zoom-Nikkor 70-200mm f/2.8G IF-ED"));
    info = Walk(b.Tiff());
    EXPECT_EQ(info.LensModel, "AF-S VR Zoom-Nikkor 70-200mm f/2.8G IF-ED");
}

TEST(LensSpecificationTextTest, NumbersWithAtMostTwoDecimals) {
    const struct {
        LensSpecification specification;
        const char* text;
    } cases[] = {
        {{18, 55, 3.5, 5.6}, "18-55mm f/3.5-5.6"},
        {{50, 50, 1.8, 1.8}, "50mm f/1.8"},
        {{70, 200, 2.8, 2.8}, "70-200mm f/2.8"},
        {{4.15, 4.15, 2.2, 2.2}, "4.15mm f/2.2"},
        {{6.856, 6.856, 1.68, 1.68}, "6.86mm f/1.68"},
        {{18, 55, 0, 0}, "18-55mm"},
        {{24, 70, std::nullopt, std::nullopt}, "24-70mm"},
        {{50, std::nullopt, 1.4, std::nullopt}, "50mm f/1.4"},
        {{28, 0, 3.5, 0}, "28mm f/3.5"},
        {{17.999, 55.004, 3.999, 5.6}, "18-55mm f/4-5.6"},
        {{0, 55, 3.5, 5.6}, ""},
        {{std::nullopt, 55, 3.5, 5.6}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LensSpecificationText(c.specification), c.text) << c.text;
    }
}

}  // namespace

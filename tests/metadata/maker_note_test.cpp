// The maker notes of every maker: recognised by header and Make, read from their own origin
// and byte order, in files of either byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/lang_table.h"
#include "metadata/directory_walk.h"
#include "metadata/lens_and_serials.h"
#include "metadata/picture_info.h"
#include "support/exif_builder.h"
#include "support/maker_note_samples.h"
#include "support/memory_byte_source.h"

namespace {

using namespace fixture;
using namespace std::string_literals;

PictureInfo Walk(const std::string& tiff) {
    ClearPictureInfo();
    PicInfo.ByteOrder = tiff.substr(0, 2);
    MemoryByteSource source(tiff);
    WalkDirectories(source, 0);
    return PicInfo;
}

class MakerNoteTest : public ::testing::Test {
protected:
    void SetUp() override { LangTable.clear(); }
};

TEST_F(MakerNoteTest, EveryMakersNoteInEveryByteOrder) {
    for (const MakerNoteSample& c : MakerNoteSamples()) {
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            for (const Order noteOrder : {Order::LittleEndian, Order::BigEndian}) {
                SCOPED_TRACE(testing::Message() << c.name << ", file " << Mark(order) << ", note "
                                                << Mark(noteOrder));
                const PictureInfo info = Walk(MakerNoteTiff(c, order, noteOrder));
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
        MakerNoteFile file(c.make);
        file.b.Add(file.note, 0x000C, Long(560018150));
        file.b.Add(file.note, 0x001D, Ascii("6107872"));
        file.b.Add(file.note, 0x0229, Ascii("4012345"));
        file.b.AddMakerNote(file.exif, file.note, c.frame);
        const PictureInfo info = Walk(file.b.Tiff());
        EXPECT_EQ(info.IsoSpeed, 100);
        EXPECT_EQ(info.SerialNumber, "");
    }
    // A note too short for any header of its maker.
    MakerNoteFile file("FUJIFILM");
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
            MakerNoteFile file("Canon", order);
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

// Editors that rewrite a file in the other byte order leave some notes, and their marks, as
// they were; the order in which the directory fits in the note is taken.
TEST_F(MakerNoteTest, ANoteIsReadInTheOrderInWhichItsDirectoryFits) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(Mark(order));
        MakerNoteFile file("PENTAX Corporation", order);
        file.b.Add(file.note, 0x0229, Ascii("6322060"));
        file.b.AddMakerNote(file.exif, file.note, {"AOC\0MM"s, std::nullopt, Order::LittleEndian});
        EXPECT_EQ(Walk(file.b.Tiff()).SerialNumber, "6322060");
    }
}

TEST_F(MakerNoteTest, AShiftThatLeavesAValueOutsideTheBlockIsNotTaken) {
    MakerNoteFile file("Canon");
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
    MakerNoteFile file("NIKON CORPORATION");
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

// Serial numbers and the lens that a body or converter wrote into the first directory.
TEST_F(MakerNoteTest, TheFirstDirectoryMayHoldTheExifSerialsAndLens) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        SCOPED_TRACE(Mark(order));
        MakerNoteFile file("Canon", order);
        file.b.Add(file.b.First(), 0xA431, Ascii("142066080698"));
        file.b.Add(file.b.First(), 0xA434, Ascii("EF-S18-55mm f/3.5-5.6 IS II"));
        file.b.Add(file.b.First(), 0xA435, Ascii("0000c15d1e"));
        file.b.Add(file.note, 0x000C, Long(560018150));
        file.b.AddMakerNote(file.exif, file.note);
        PictureInfo info = Walk(file.b.Tiff());
        EXPECT_EQ(info.SerialNumber, "142066080698");
        EXPECT_EQ(info.LensModel, "EF-S18-55mm f/3.5-5.6 IS II");
        EXPECT_EQ(info.LensSerialNumber, "0000c15d1e");

        file.b.Add(file.exif, 0xA431, Ascii("2280212345"));
        EXPECT_EQ(Walk(file.b.Tiff()).SerialNumber, "2280212345");
    }
}

// A DNG converter keeps the camera's note in the first directory's private data, with its
// byte order and where it stood; some cameras write their own note there.
TEST_F(MakerNoteTest, ADngKeepsTheNoteInItsPrivateData) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        for (const Order noteOrder : {Order::LittleEndian, Order::BigEndian}) {
            SCOPED_TRACE(testing::Message()
                         << "file " << Mark(order) << ", note " << Mark(noteOrder));
            const PictureInfo info = Walk(DngPrivateNoteTiff(order, noteOrder));
            EXPECT_EQ(info.IsoSpeed, 100);
            EXPECT_EQ(info.SerialNumber, "0560018150");
            EXPECT_EQ(info.LensModel, "EF50mm f/1.8 STM");
        }
        SCOPED_TRACE(Mark(order));
        MakerNoteFile pentax("RICOH IMAGING COMPANY, LTD.", order);
        const bool big = order == Order::BigEndian;
        const std::string serialEntry = big ? "\x02\x29\x00\x02\x00\x00\x00\x08\x00\x00\x00\x1c"s
                                            : "\x29\x02\x02\x00\x08\x00\x00\x00\x1c\x00\x00\x00"s;
        pentax.b.Add(pentax.b.First(), 0xC634,
                     Undefined("PENTAX \0"s + Mark(order) + (big ? "\0\1"s : "\1\0"s) +
                               serialEntry + "\0\0\0\0"s + "4364069"s + '\0'));
        EXPECT_EQ(Walk(pentax.b.Tiff()).SerialNumber, "4364069");
    }
    // Private data of no note that names its maker is left unread, whatever the Make.
    MakerNoteFile other("Canon");
    other.b.Add(other.b.First(), 0xC634, Undefined(CanonNoteBytes(Order::LittleEndian, 0)));
    EXPECT_EQ(Walk(other.b.Tiff()).SerialNumber, "");
    MakerNoteFile shortRecord("Canon");
    shortRecord.b.Add(shortRecord.b.First(), 0xC634, Undefined("Adobe\0MakN\0\0\0\x02II"s));
    EXPECT_EQ(Walk(shortRecord.b.Tiff()).IsoSpeed, 100);
}

TEST(LensRangeTextTest, NumbersWithAtMostTwoDecimals) {
    const struct {
        LensRange range;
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
        EXPECT_EQ(LensRangeText(c.range), c.text) << c.text;
    }
}

}  // namespace

/*
 * Builds one fixed little-endian Exif tree tag by tag and wraps it as a JPEG. Handles to the
 * directories are taken first, so pointers and the chain can name a directory whose entries are
 * added later. Each directory then gets its own block of entries, and the finished builder turns
 * the whole tree into bytes. The values agree with one another as one exposure would, so a change
 * to one of them may call for a change to its partners.
 */
#include "support/sample_file.h"

#include <cstdint>

#include "support/exif_builder.h"

namespace fixture {

namespace {

// Canon writes its maker-note texts in fixed fields of 32 bytes, filled up with NULs.
Value CanonText(const std::string& text) {
    // The text may hold at most 32 bytes: a longer one makes the unsigned subtraction wrap round
    // and the string constructor throw. "EF50mm f/1.8 II" has 15 bytes and gets 17 NULs; a text of
    // exactly 32 would have none.
    constexpr std::uint32_t kFieldSize = 32;
    return Raw(kAscii, kFieldSize, text + std::string(kFieldSize - text.size(), '\0'));
}

ExifBuilder SampleExif() {
    ExifBuilder exif(Order::LittleEndian);
    const auto first = exif.First();
    const auto sub = exif.NewDirectory();
    const auto makerNote = exif.NewDirectory();
    const auto thumbnail = exif.NewDirectory();
    const auto gps = exif.NewDirectory();
    const std::string taken = "2005:06:18 10:42:17";

    exif.Add(first, 0x010E, Ascii("Camera on a meadow"));
    exif.Add(first, 0x010F, Ascii("Canon"));
    exif.Add(first, 0x0110, Ascii("Canon EOS 20D"));
    exif.Add(first, 0x0112, Short(1));  // orientation: as stored
    exif.Add(first, 0x011A, Rational(72, 1));
    exif.Add(first, 0x011B, Rational(72, 1));
    exif.Add(first, 0x0128, Short(2));
    exif.Add(first, 0x0131, Ascii("Fotoskop make-sample"));
    exif.Add(first, 0x0132, Ascii("2005:06:19 08:15:00"));
    exif.Add(first, 0x013B, Ascii("Erika Mustermann"));
    exif.Add(first, 0x0213, Short(2));  // YCbCr positioning: co-sited
    exif.Add(first, 0x8298, Ascii("Copyright (C) 2005 Example Studio"));
    exif.PointAt(first, 0x8769, sub);
    exif.PointAt(first, 0x8825, gps);
    exif.Chain(first, thumbnail);

    exif.Add(sub, 0x829A, Rational(1, 125));
    exif.Add(sub, 0x829D, Rational(56, 10));
    exif.Add(sub, 0x8822, Short(2));
    exif.Add(sub, 0x8827, Short(200));
    exif.Add(sub, 0x9000, Undefined("0221"));
    exif.Add(sub, 0x9003, Ascii(taken));
    exif.Add(sub, 0x9004, Ascii(taken));
    // The explicit length keeps the last byte, which a plain C string would lose as its
    // terminator.
    exif.Add(sub, 0x9101, Undefined(std::string("\1\2\3\0", 4)));  // Y, Cb, Cr
    exif.Add(sub, 0x9102, Rational(3, 1));
    // An APEX value: 2^-7 is 1/128 s, the nominal 1/125 above. The aperture below works alike: the
    // square root of 2^5 is 5.66, the f/5.6 above.
    exif.Add(sub, 0x9201, SRational(7, 1));
    exif.Add(sub, 0x9202, Rational(5, 1));
    exif.Add(sub, 0x9204, SRational(-1, 3));
    exif.Add(sub, 0x9205, Rational(53, 32));
    exif.Add(sub, 0x9206, Rational(35, 10));
    exif.Add(sub, 0x9207, Short(5));
    exif.Add(sub, 0x9208, Short(0));
    exif.Add(sub, 0x9209, Short(0));
    exif.Add(sub, 0x920A, Rational(50, 1));
    exif.AddMakerNote(sub, makerNote);
    // The comment starts with an eight-byte character code, so the length 8 must count its three
    // NULs.
    exif.Add(sub, 0x9286, Undefined(std::string("ASCII\0\0\0", 8) + "Morning light over the meadow"));
    exif.Add(sub, 0x9290, Ascii("42"));
    exif.Add(sub, 0x9291, Ascii("42"));
    exif.Add(sub, 0x9292, Ascii("42"));
    exif.Add(sub, 0xA000, Undefined("0100"));
    exif.Add(sub, 0xA001, Short(1));  // sRGB
    // Width and height of the picture that SmallJpegPicture draws.
    exif.Add(sub, 0xA002, Short(64));
    exif.Add(sub, 0xA003, Short(48));
    exif.Add(sub, 0xA403, Short(0));
    exif.Add(sub, 0xA405, Short(80));

    exif.Add(makerNote, 0x0006, CanonText("IMG:EOS 20D JPEG"));
    exif.Add(makerNote, 0x0007, CanonText("Firmware Version 2.0.3"));
    exif.Add(makerNote, 0x0008, Long(1001234));
    exif.Add(makerNote, 0x0009, CanonText("Example Studio"));
    exif.Add(makerNote, 0x000C, Long(560123456));
    exif.Add(makerNote, 0x0095, CanonText("EF50mm f/1.8 II"));

    exif.Add(thumbnail, 0x0103, Short(6));  // JPEG compression
    exif.Add(thumbnail, 0x011A, Rational(72, 1));
    exif.Add(thumbnail, 0x011B, Rational(72, 1));
    exif.Add(thumbnail, 0x0128, Short(2));
    exif.AddThumbnail(thumbnail, SmallJpegPicture());

    exif.Add(gps, 0x0000, Raw(kByte, 4, std::string("\2\2\0\0", 4)));  // version 2.2
    exif.Add(gps, 0x0001, Ascii("N"));
    // 47° 25' 17.64", the seconds in hundredths: about 47.4216 degrees north.
    exif.Add(gps, 0x0002, Rationals({{47, 1}, {25, 1}, {1764, 100}}));
    exif.Add(gps, 0x0003, Ascii("E"));
    exif.Add(gps, 0x0004, Rationals({{10, 1}, {59, 1}, {662, 100}}));
    exif.Add(gps, 0x0005, Byte(0));
    exif.Add(gps, 0x0006, Rational(9605, 10));
    return exif;
}

}  // namespace

std::string SampleJpeg() { return SampleExif().Jpeg(); }

}  // namespace fixture

/*
 * Holds sample maker notes of many camera makers and turns them into TIFF blocks. Each sample
 * pairs a make with a function that frames the note, a function that fills its directory, and the
 * values that belong to that content. MakerNoteTiff sets up a MakerNoteFile, runs the sample's
 * fill function on it and attaches the note with the sample's frame. CanonNoteBytes and
 * DngPrivateNoteTiff take another path: they write a note byte by byte, with offsets that count
 * from a place it does not stand at.
 */
#include "support/maker_note_samples.h"

namespace fixture {

using namespace std::string_literals;

std::string Mark(Order order) { return order == Order::LittleEndian ? "II" : "MM"; }

// The number 42 and a first-directory offset of 8, so a directory follows straight behind these
// eight bytes. The s suffix keeps the zero bytes, at which a plain literal would end.
std::string TiffHeader(Order order) {
    return order == Order::LittleEndian ? "II\x2a\x00\x08\x00\x00\x00"s
                                        : "MM\x00\x2a\x00\x00\x00\x08"s;
}

namespace {

// A block of Sony's shot details of 944 bytes with `bytes` at `at`, enciphered as the camera
// does: a byte b below 249 as b^3 mod 249.
std::string SonyShotDetails(std::size_t at, const std::string& bytes) {
    std::string plain(944, '\x11');
    // `at` plus the length of `bytes` must stay within 944, or the block grows.
    plain.replace(at, bytes.size(), bytes);
    for (char& c : plain) {
        const auto b = static_cast<unsigned char>(c);
        // The byte 0x35 is 53, and 53 cubed is 148877, which leaves 224, so E0 is stored. Zero
        // stays zero, and bytes from 249 up are kept as they are. No two bytes share a result, so
        // the step can be undone.
        if (b < 249) c = static_cast<char>(b * b * b % 249);
    }
    return plain;
}

// The frame functions get the byte order wanted for the note; those that ignore it leave the
// frame's order empty, and the note then follows the block, or fix one themselves. The fill
// functions get the whole builder, so they can also add the camera model to the first directory or
// make further directories.
const MakerNoteSample kSamples[] = {
    {"Canon", "Canon", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The number 1000002 splits before its last four digits into 100-0002.
         b.Add(note, 0x0008, Long(1000002));
         // Nine digits here, ten in the expected text, which has a leading zero.
         b.Add(note, 0x000C, Long(560018150));
         b.Add(note, 0x0095, Ascii("EF-S18-55mm f/3.5-5.6 IS II"));
         // The expected text is the first five bytes in hexadecimal; the three zeros behind them
         // are left out.
         b.Add(note, 0x4019, Undefined("\x00\x00\x27\xce\xd3\x00\x00\x00"s));
     },
     {"EF-S18-55mm f/3.5-5.6 IS II", "0560018150", "000027ced3", std::nullopt, "100-0002"}},
    // The EOS 20D keeps its file number in the file information; a lens without a serial
    // leaves zeros.
    {"Canon EOS 20D", "Canon", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(b.First(), 0x0110, Ascii("Canon EOS 20D"));
         // The second and third numbers hold 766-6688. The upper ten bits of 0xbf9a are 766; its
         // lower six, 26, times 256 plus 0x20 make 6688.
         b.Add(note, 0x0093, Shorts({0x20, 0xbf9a, 0x20, 0, 0, 0, 0xffff, 0xffff}));
         b.Add(note, 0x4019, Undefined(std::string(8, '\0')));
     },
     {"", "", "", std::nullopt, "766-6688"}},
    {"Nikon with its own TIFF header", "NIKON CORPORATION",
     [](Order order) { return MakerNoteFrame{"Nikon\0\2\x10\0\0"s + TiffHeader(order), 10, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(note, 0x001D, Ascii("6107872"));
         // Shortest and longest focal length, then the widest aperture at each: 180/10, 550/10,
         // 35/10 and 56/10 read as 18-55mm f/3.5-5.6. The frame's base 10 is where the inner TIFF
         // header begins, and its offset 8 leads to byte 18, right behind the frame's header.
         b.Add(note, 0x0084, Rationals({{180, 10}, {550, 10}, {35, 10}, {56, 10}}));
         b.Add(note, 0x00A7, Long(395));
     },
     {"18-55mm f/3.5-5.6", "6107872", "", 395, ""}},
    {"Nikon without a header", "NIKON CORPORATION", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // Both focal lengths and both apertures are equal, so the expected text names each once.
         b.Add(note, 0x0084, Rationals({{50, 1}, {50, 1}, {18, 10}, {18, 10}}));
         b.Add(note, 0x00A0, Ascii("NO= 30045efe"));
         b.Add(note, 0x00A7, Long(1204));
     },
     {"50mm f/1.8", "NO= 30045efe", "", 1204, ""}},
    {"Olympus with its equipment directory", "OLYMPUS IMAGING CORP.",
     [](Order order) { return MakerNoteFrame{"OLYMPUS\0"s + Mark(order) + "\x03\x00"s, 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The equipment directory lies inside the note, and with base 0 its offsets count from
         // the note's first byte, like the note's own.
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
         // The padding spaces are not part of the expected serial number.
         b.Add(note, 0x0404, Ascii("115332808                      "));
         const auto equipment = b.NewDirectory();
         b.Add(equipment, 0x0202, Ascii("050105886"));
         b.EmbedDirectory(note, 0x2010, equipment);
     },
     {"", "115332808", "050105886", std::nullopt, ""}},
    {"Panasonic", "Panasonic", [](Order) { return MakerNoteFrame{"Panasonic\0\0\0"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // None of the expected values comes from this entry.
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
         // A serial number stored as a number, expected as its decimal digits.
         b.Add(note, 0x0305, Long(4567890));
     },
     {"Vario-Elmar T 1:3.5-5.6 / 18-56 ASPH.", "4567890", "", std::nullopt, ""}},
    // The count is enciphered with the note's date and time.
    {"Pentax", "PENTAX Corporation",
     [](Order order) { return MakerNoteFrame{"AOC\0"s + Mark(order), std::nullopt, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The date is 2008-03-02 and the time below 12:01:23. The stored count F426ED8D, combined
         // by exclusive or with the date 07D80302 and with the inverted time F3FEE8FF (the time's
         // three bytes and a zero), gives 0x670, which is 1648. Changing any of the three entries
         // changes the count.
         b.Add(note, 0x0006, Undefined("\x07\xd8\x03\x02"));
         b.Add(note, 0x0007, Undefined("\x0c\x01\x17"));
         b.Add(note, 0x005D, Undefined("\xf4\x26\xed\x8d"));
         b.Add(note, 0x0229, Ascii("4012345"));
     },
     {"", "4012345", "", 1648, ""}},
    {"Pentax counting from the note", "RICOH IMAGING COMPANY, LTD.",
     [](Order order) { return MakerNoteFrame{"PENTAX \0"s + Mark(order), 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The same serial entry as in the sample above, but with base 0 its offset counts from
         // the note instead of the TIFF header.
         b.Add(note, 0x0229, Ascii("4012345"));
     },
     {"", "4012345", "", std::nullopt, ""}},
    // Sony writes the digits' pairs in reverse order.
    {"Sony", "SONY", [](Order) { return MakerNoteFrame{"SONY DSC \0\0\0"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) { b.Add(note, 0x2031, Ascii("03123456")); },
     {"", "56341203", "", std::nullopt, ""}},
    // The shutter count in the enciphered block of shot details, where each body keeps it;
    // its fourth byte is not part of it.
    {"Sony SLT-A77V", "SONY", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The place of the count depends on the model, so the first directory has to name it.
         b.Add(b.First(), 0x0110, Ascii("SLT-A77V"));
         // The first three bytes, little-endian, are 0x003635, which is 13877.
         b.Add(note, 0x9050, Undefined(SonyShotDetails(50, "\x35\x36\x00\x40"s)));
     },
     {"", "", "", 13877, ""}},
    {"Sony ILCE-7M3", "SONY", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(b.First(), 0x0110, Ascii("ILCE-7M3"));
         // Here the count lies at 58 instead of 50: 0x001393 is 5011.
         b.Add(note, 0x9050, Undefined(SonyShotDetails(58, "\x93\x13\x00\x00"s)));
     },
     {"", "", "", 5011, ""}},
    {"a Sony compact", "SONY", [](Order) { return MakerNoteFrame{}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         b.Add(b.First(), 0x0110, Ascii("DSC-RX100M5A"));
         // The same place and count bytes as for the SLT-A77V, yet no count is expected for this
         // model.
         b.Add(note, 0x9050, Undefined(SonyShotDetails(50, "\x35\x36\x00\x00"s)));
     },
     {"", "", "", std::nullopt, ""}},
    {"Sigma", "SIGMA", [](Order) { return MakerNoteFrame{"SIGMA\0\0\0\x01\x00"s}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) { b.Add(note, 0x0002, Ascii("1001403")); },
     {"", "1001403", "", std::nullopt, ""}},
    {"Kodak", "EASTMAN KODAK COMPANY",
     [](Order order) { return MakerNoteFrame{TiffHeader(order), 0, order}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The frame's header is a TIFF header with base 0, so the note is laid out like a TIFF
         // block of its own.
         const auto camera = b.NewDirectory();
         b.Add(camera, 0xFA19, Ascii("KCXHZ81300092"));
         b.EmbedDirectory(note, 0xFC00, camera);
     },
     {"", "KCXHZ81300092", "", std::nullopt, ""}},
    // Always little-endian, whatever the file's order.
    {"Fujifilm", "FUJIFILM",
     [](Order) { return MakerNoteFrame{"FUJIFILM\x0c\x00\x00\x00"s, 0, Order::LittleEndian}; },
     [](ExifBuilder& b, ExifBuilder::Dir note) {
         // The four fractions read as 6.3-18.9mm and f/2.8-4.9. The 0C in the frame's header is
         // 12, the header's own length and so the start of the directory.
         b.Add(note, 0x1404, SRational(63, 10));
         b.Add(note, 0x1405, SRational(189, 10));
         b.Add(note, 0x1406, SRational(28, 10));
         b.Add(note, 0x1407, SRational(49, 10));
     },
     {"6.3-18.9mm f/2.8-4.9", "", "", std::nullopt, ""}},
};

std::string BigEndian32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const MakerNoteSample> MakerNoteSamples() { return kSamples; }

// Links the Exif directory to the first one but leaves `note` unattached, so that the caller can
// choose its frame, or store a note in some other way.
MakerNoteFile::MakerNoteFile(const char* make, Order order)
    : b(order), exif(b.NewDirectory()), note(b.NewDirectory()) {
    b.Add(b.First(), 0x010F, Ascii(make));
    b.PointAt(b.First(), 0x8769, exif);
    b.Add(exif, 0x8827, Short(100));
}

std::string CanonNoteBytes(Order order, std::uint32_t origin) {
    const bool big = order == Order::BigEndian;
    // Keeps only the low 16 bits, which lets n32 pass its whole number for the lower half.
    const auto n16 = [big](std::uint32_t v) {
        return big ? std::string{char(v >> 8), char(v)} : std::string{char(v), char(v >> 8)};
    };
    const auto n32 = [&](std::uint32_t v) {
        return big ? n16(v >> 16) + n16(v) : n16(v) + n16(v >> 16);
    };
    // The entry count, two entries of 12 bytes and the next offset make 30, the place of the lens
    // text within the note.
    constexpr std::uint32_t kValuesAt = 2 + 2 * 12 + 4;
    const std::string lens = "EF50mm f/1.8 STM"s + '\0';
    // The first entry is a LONG held in its own field; the second is a text of 17 bytes with its
    // NUL, too long for the field, so it stores an offset. With `origin` 0x2a0, or 672, that
    // offset is 702.
    return n16(2) + n16(0x000C) + n16(4) + n32(1) + n32(560018150) + n16(0x0095) + n16(2) +
           n32(static_cast<std::uint32_t>(lens.size())) + n32(origin + kValuesAt) + n32(0) + lens;
}

std::string DngPrivateNoteTiff(Order order, Order noteOrder) {
    constexpr std::uint32_t kOrigin = 0x2a0;
    constexpr std::uint32_t kMarkAndOrigin = 6;
    const std::string note = CanonNoteBytes(noteOrder, kOrigin);
    MakerNoteFile file("Canon", order);
    // The length counts the byte-order mark, the origin and the note: 6 + 47 = 53. Length and
    // origin are big-endian whatever the two orders are. The note's offset counts from kOrigin,
    // not from where the note lands here, so the text is found by subtracting the stored origin.
    file.b.Add(file.b.First(), 0xC634,
               Undefined("Adobe\0MakN"s +
                         BigEndian32(static_cast<std::uint32_t>(note.size()) + kMarkAndOrigin) +
                         Mark(noteOrder) + BigEndian32(kOrigin) + note));
    return file.b.Tiff();
}

// `order` is the block's byte order and `noteOrder` the one offered to the frame. It has no effect
// on samples whose frame ignores it, such as Canon's.
std::string MakerNoteTiff(const MakerNoteSample& sample, Order order, Order noteOrder) {
    MakerNoteFile file(sample.make, order);
    sample.fill(file.b, file.note);
    file.b.AddMakerNote(file.exif, file.note, sample.frame(noteOrder));
    return file.b.Tiff();
}

}  // namespace fixture

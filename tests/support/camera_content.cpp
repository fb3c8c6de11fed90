/*
 * Builds one set of camera metadata and wraps it in many file formats, so that the same tags can
 * be tested in each. CameraContent holds the entries per directory, without the links between
 * them; CameraTiff adds those links and yields one TIFF block. InEveryContainer embeds that block
 * in the samples, except for CR3, where DirectoryTiff makes a separate TIFF of each directory.
 */
#include "support/camera_content.h"

#include "support/container_files.h"

namespace fixture {

namespace {

void AddAll(ExifBuilder& builder, ExifBuilder::Dir dir, const Entries& entries) {
    for (const auto& [tag, value] : entries) builder.Add(dir, tag, value);
}

}  // namespace

CameraContent CanonCameraContent() {
    using namespace std::string_literals;
    CameraContent content;
    content.first = {
        {0x010E, Ascii("Harbour at dawn")}, {0x010F, Ascii("Canon")},
        {0x0110, Ascii("Canon EOS R5")},    {0x0112, Short(6)},
        {0x011A, Rational(72, 1)},          {0x011B, Rational(72, 1)},
        {0x0128, Short(2)},                 {0x0131, Ascii("Firmware 1.8.1")},
        {0x0132, Ascii("2023:04:01 06:12:09")}, {0x013B, Ascii("Erika Mustermann")},
        {0x8298, Ascii("Example Studio")},
    };
    // The values agree with each other: shutter speed 8 means 1/256 s, close to the 1/250 exposure
    // time, and aperture value 6 means f/8, the 80/10 above. The s suffix on the user comment
    // keeps the zero bytes of its 8-byte character code; a plain literal would end at the first.
    content.exif = {
        {0x829A, Rational(1, 250)},
        {0x829D, Rational(80, 10)},
        {0x8822, Short(3)},
        {0x8827, Short(400)},
        {0x9000, Undefined("0231")},
        {0x9003, Ascii("2023:04:01 06:12:09")},
        {0x9004, Ascii("2023:04:01 06:12:09")},
        {0x9201, SRational(8, 1)},
        {0x9202, Rational(6, 1)},
        {0x9204, SRational(-2, 3)},
        {0x9205, Rational(3, 1)},
        {0x9206, Rational(12, 1)},
        {0x9207, Short(5)},
        {0x9208, Short(1)},
        {0x9209, Short(16)},
        {0x920A, Rational(35, 1)},
        {0x9286, Undefined("ASCII\0\0\0Boats"s)},
        {0x9291, Ascii("55")},
        {0xA000, Undefined("0100")},
        {0xA002, Long(8192)},
        {0xA003, Long(5464)},
        {0xA403, Short(0)},
        {0xA405, Short(35)},
        {0xA434, Ascii("RF24-105mm F4 L IS USM")},
    };
    // Canon writes its maker-note texts in fixed fields of 32 bytes.
    const auto canonText = [](const std::string& text) {
        // The text may have at most 32 characters, since the unsigned subtraction would wrap
        // beyond that. "Canon EOS R5" has 12 and gets 20 zero bytes; a text of exactly 32 gets no
        // terminator.
        return Raw(kAscii, 32, text + std::string(32 - text.size(), '\0'));
    };
    content.makerNote = {
        {0x0006, canonText("Canon EOS R5")},
        {0x0007, canonText("Firmware Version 1.8.1")},
        {0x0008, Long(1003456)},
        {0x0009, canonText("Erika Mustermann")},
        {0x000C, Long(123456789)},
        {0x4019, Undefined("\x00\x00\x27\xce\xd3\x00\x00\x00"s)},
    };
    // Degrees, minutes and seconds: 4512/100 is 45.12 seconds or 0.752 minutes, so the latitude is
    // 53 degrees 32.752 minutes north. Altitude reference 0 puts the 12 metres above sea level.
    content.gps = {
        {0x0001, Ascii("N")},
        {0x0002, Rationals({{53, 1}, {32, 1}, {4512, 100}})},
        {0x0003, Ascii("E")},
        {0x0004, Rationals({{9, 1}, {59, 1}, {3031, 100}})},
        {0x0005, Byte(0)},
        {0x0006, Rational(12, 1)},
    };
    return content;
}

std::string CameraTiff(const CameraContent& content, Order order) {
    ExifBuilder builder(order);
    const auto exif = builder.NewDirectory();
    const auto makerNote = builder.NewDirectory();
    const auto thumbnail = builder.NewDirectory();
    const auto gps = builder.NewDirectory();
    AddAll(builder, builder.First(), content.first);
    builder.PointAt(builder.First(), 0x8769, exif);
    builder.PointAt(builder.First(), 0x8825, gps);
    // The thumbnail directory follows the first one in the chain, whereas Exif and GPS hang on
    // pointer tags. A reader that follows only one kind of link misses part of the content.
    builder.Chain(builder.First(), thumbnail);
    AddAll(builder, exif, content.exif);
    // The maker note is linked here because content.exif has no entry for it.
    builder.AddMakerNote(exif, makerNote);
    AddAll(builder, makerNote, content.makerNote);
    builder.Add(thumbnail, 0x0103, Short(6));
    AddAll(builder, gps, content.gps);
    return builder.Tiff();
}

std::string DirectoryTiff(const Entries& entries, Order order) {
    ExifBuilder builder(order);
    AddAll(builder, builder.First(), entries);
    return builder.Tiff();
}

std::vector<ContainerSample> InEveryContainer(const CameraContent& content, Order order,
                                              std::size_t pictureSize) {
    using namespace std::string_literals;
    const bool little = order == Order::LittleEndian;
    const Order other = little ? Order::BigEndian : Order::LittleEndian;
    const std::string tiff = CameraTiff(content, order);
    const std::string item = HeifExifItem(tiff);
    const auto heif = [&](bool inIdat, int extents, const char* brand) {
        HeifLayout layout;
        layout.ilocVersion = 1;
        layout.inIdat = inIdat;
        layout.extents = extents;
        layout.brand = brand;
        layout.pictureSize = pictureSize;
        return HeifFile(item, layout);
    };
    // Each box is a TIFF with its own header, and the byte orders alternate, so a reader that
    // carries the order over from one box to the next misreads the values.
    const std::string cr3 = Cr3File({Box("CMT1", DirectoryTiff(content.first, order)),
                                     Box("CMT2", DirectoryTiff(content.exif, other)),
                                     Box("CMT3", DirectoryTiff(content.makerNote, order)),
                                     Box("CMT4", DirectoryTiff(content.gps, other))},
                                    pictureSize);
    const std::string jpeg = JpegWithExif(tiff);
    // In the JPEG the filler goes before the last two bytes, so the end marker still closes the
    // file. In the TIFF it follows the block, which leaves the offsets inside valid. The two WebP
    // samples differ in their payload too: the animated one has "Exif" and two zero bytes ahead of
    // the TIFF header.
    std::vector<ContainerSample> samples = {
        {"camera.jpg", "jpeg",
         jpeg.substr(0, jpeg.size() - 2) + Filler(pictureSize) + jpeg.substr(jpeg.size() - 2)},
        {"camera.tif", "tiff", tiff + Filler(pictureSize)},
        {little ? "camera.orf" : "camera-mm.orf", "tiff",
         RawFile(tiff + Filler(pictureSize), little ? "IIRO" : "MMOR")},
        {"camera.heic", "heif", heif(false, 1, "heic")},
        {"camera-idat.heic", "heif", heif(true, 1, "heic")},
        {"camera-extents.heic", "heif", heif(false, 3, "heic")},
        {"camera-extents-idat.avif", "heif", heif(true, 3, "avif")},
        {"camera.cr3", "cr3", cr3},
        {"camera.png", "png", PngFile(tiff, ChunkPlace::BeforePicture, pictureSize)},
        {"camera-behind.png", "png", PngFile(tiff, ChunkPlace::BehindPicture, pictureSize)},
        {"camera.webp", "webp", WebpFile(tiff, false, pictureSize)},
        {"camera-animated.webp", "webp", WebpFile("Exif\0\0"s + tiff, true, pictureSize)},
    };
    // This signature starts with II, the little-endian mark, so big-endian calls return 12 samples
    // and little-endian ones 13.
    if (little)
        samples.push_back({"camera.rw2", "tiff", RawFile(tiff + Filler(pictureSize), "IIU\0"s)});
    return samples;
}

}  // namespace fixture

// Writes the fuzzer's seed files: camera files of every container in both byte orders and
// broken variants.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/camera_content.h"
#include "support/colour_profile_files.h"
#include "support/container_files.h"
#include "support/description_files.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "support/maker_note_samples.h"
#include "support/sample_file.h"

namespace {

using namespace fixture;

// How a camera file is spoilt: its GPS pointer, and the thumbnail's offset and length.
struct Spoil {
    // True makes the GPS pointer lead back to the directory that holds it, so a reader that
    // follows pointers without remembering where it has been would go round in circles.
    bool gpsToFirst = false;
    std::uint32_t thumbnailOffset = 0;  // 0: where the picture is
    std::uint32_t thumbnailLength = 0;  // 0: the picture's
};

// Builds one TIFF block with linked directories for the main, Exif, maker note, thumbnail, GPS and
// interoperability data. The directories are created first as handles, because PointAt, Chain and
// AddMakerNote need both ends of a link; Tiff() then turns the whole into bytes. With the default
// Spoil the links and the thumbnail keep their regular values.
std::string SeedTiff(Order order, const Spoil& spoil = {}) {
    ExifBuilder exif(order);
    const auto first = exif.First();
    const auto sub = exif.NewDirectory();
    const auto makerNote = exif.NewDirectory();
    const auto thumbnail = exif.NewDirectory();
    const auto gps = exif.NewDirectory();
    const auto interop = exif.NewDirectory();
    exif.Add(first, 0x010F, Ascii("Canon"));
    exif.Add(first, 0x0110, Ascii("Canon PowerShot S330"));
    exif.Add(first, 0x011A, Rational(180, 1));
    exif.Add(first, 0x0128, Short(2));
    exif.Add(first, 0x0132, Ascii("2004:05:16 14:23:01"));
    exif.Add(first, 0x0112, Short(8));
    exif.Add(first, 0x013B, Ascii("Erika Mustermann"));
    exif.PointAt(first, 0x8769, sub);
    // With gpsToFirst the gps directory is still filled below, but this pointer no longer leads to
    // it.
    exif.PointAt(first, 0x8825, spoil.gpsToFirst ? first : gps);
    // The thumbnail directory hangs on the next-directory link of the first one, not on a pointer
    // tag as the Exif and GPS directories do.
    exif.Chain(first, thumbnail);
    exif.Add(sub, 0x829A, Rational(1, 60));
    exif.Add(sub, 0x829D, Rational(28, 10));
    exif.Add(sub, 0x8827, Short(100));
    exif.Add(sub, 0x9000, Undefined("0220"));
    exif.Add(sub, 0x9003, Ascii("2004:05:16 14:23:01"));
    // The three time offsets cover different cases: one ahead of UTC, one behind it with a half
    // hour, and the blank form Exif uses for an unknown offset, which still has its colon.
    exif.Add(sub, 0x9010, Ascii("+02:00"));
    exif.Add(sub, 0x9011, Ascii("-05:30"));
    exif.Add(sub, 0x9012, Ascii("   :  "));
    // The APEX values agree with the plain ones above: 189/32 is 5.906, and 2 to that power is
    // about 60, hence 1/60 s; 95/32 is 2.969, and 2 to half of that is about 2.8, hence f/2.8.
    exif.Add(sub, 0x9201, SRational(189, 32));
    exif.Add(sub, 0x9202, Rational(95, 32));
    exif.Add(sub, 0x9204, SRational(-1, 3));
    exif.Add(sub, 0x9209, Short(89));
    exif.Add(sub, 0x920A, Rational(173, 32));
    // A user comment starts with an eight-byte character code, so the length is 8 + 5 = 13. It is
    // passed explicitly because the zero bytes would otherwise end the string after "ASCII".
    exif.Add(sub, 0x9286, Undefined(std::string("ASCII\0\0\0Hello", 13)));
    exif.Add(sub, 0xA001, Short(0xFFFF));
    // Exif allows both Long and Short for the picture's width and height; using one of each
    // exercises both.
    exif.Add(sub, 0xA002, Long(1600));
    exif.Add(sub, 0xA003, Short(1200));
    exif.PointAt(sub, 0xA005, interop);
    exif.Add(interop, 0x0001, Ascii("R03"));
    exif.Add(sub, 0xA403, Short(1));
    exif.Add(sub, 0xA405, Short(35));
    exif.Add(sub, 0xA434, Ascii("EF-S18-55mm f/3.5-5.6"));
    exif.AddMakerNote(sub, makerNote);
    exif.Add(makerNote, 0x0006, Ascii("IMG:PowerShot S330 JPEG"));
    exif.Add(makerNote, 0x0008, Long(1001234));
    exif.Add(makerNote, 0x000C, Long(0x12345678));
    exif.Add(makerNote, 0x0095, Ascii("EF-S18-55mm f/3.5-5.6"));
    exif.OmitNextOffset(makerNote, "\x01\x02");
    exif.Add(thumbnail, 0x0103, Short(6));
    exif.AddThumbnail(thumbnail, SmallJpegPicture());
    // Zero means "leave alone", so a thumbnail offset or length of zero cannot be requested
    // through Spoil.
    if (spoil.thumbnailOffset != 0) exif.Add(thumbnail, 0x0201, Long(spoil.thumbnailOffset));
    if (spoil.thumbnailLength != 0) exif.Add(thumbnail, 0x0202, Long(spoil.thumbnailLength));
    exif.Add(gps, 0x0001, Ascii("S"));
    // The position is 33° 51' 35.40" south, 151° 12' 30.60" east. In decimal degrees that is 33 +
    // 51/60 + 35.4/3600 = 33.85983, negative for south, and 151.2085.
    exif.Add(gps, 0x0002, Rationals({{33, 1}, {51, 1}, {3540, 100}}));
    exif.Add(gps, 0x0003, Ascii("E"));
    exif.Add(gps, 0x0004, Rationals({{151, 1}, {12, 1}, {3060, 100}}));
    exif.Add(gps, 0x0005, Byte(0));
    exif.Add(gps, 0x0006, Rational(58, 1));
    return exif.Tiff();
}

std::string CameraFile(Order order, const Spoil& spoil = {}) {
    return JpegWithExif(SeedTiff(order, spoil));
}

// The camera's EXIF segment behind segments that hold other blocks and stray marker bytes,
// and behind stray bytes.
std::string SegmentsFile(Order order) {
    using namespace std::string_literals;
    // The comment segment contains bytes that look like the start of an EXIF segment, so only a
    // reader that steps over segments by their length passes it correctly. Its literal is split
    // before "Exif" because the E would otherwise be read as a further digit of the \x10 escape.
    // The last element puts a fill byte and a restart marker, which has no length field, before
    // the real EXIF segment. The s suffix keeps the zero bytes inside the literals.
    return JpegFileWithSegments({
        JpegSegment(0xE0, "JFIF\0\x01\x02"s) + "stray",
        JpegSegment(0xFE, "\xFF\xE1\x00\x10" "Exif\0\0"s),
        JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>"s),
        "\xFF\xFF\xD0"s + ExifSegment(SeedTiff(order)),
    });
}

// The camera's EXIF data with a colour profile in every container that embeds one: in the
// JPEG file in pieces out of order.
std::vector<std::pair<std::string, std::string>> ProfileFiles() {
    using namespace std::string_literals;
    const std::string v2 = ColourProfile(TextDescription("sRGB IEC61966-2.1", "sRGB"));
    // The version 4 profile keeps its name as a list of languages, with German ahead of English,
    // so picking by position and picking by language give different names.
    const std::string v4 =
        ColourProfile(MultiLanguageText({{"deDE", "Anzeige P3"}, {"enUS", "Display P3"}}), 4);
    const std::string tiff = SeedTiff(Order::LittleEndian);
    std::vector<std::string> segments = IccSegments(v4, 90);
    // The swap must come before the EXIF segment is inserted, or that segment would be exchanged
    // instead of a profile piece. A reader has to order the pieces by the sequence number each one
    // carries.
    std::swap(segments.front(), segments.back());
    segments.insert(segments.begin(), ExifSegment(tiff));
    HeifLayout heif;
    // Two colour boxes stand side by side: the first only gives code numbers (1, 13, 1 and the
    // full-range bit), the second embeds the profile. A reader that stops at the first finds no
    // profile.
    heif.properties = Box("colr", "nclx\0\x01\0\x0D\0\x01\x80"s) + Box("colr", "prof" + v2);
    ExifBuilder tiffFile(Order::BigEndian);
    tiffFile.Add(tiffFile.First(), 0x010F, Ascii("Maker"));
    tiffFile.Add(tiffFile.First(), 0x8773, Undefined(v4));
    return {
        {"profile-pieces.jpg", JpegFileWithSegments(segments)},
        {"profile.heic", HeifFile(HeifExifItem(tiff), heif)},
        {"profile.png", PngFileWithChunks({PngChunk("IHDR", std::string(13, '\0')),
                                           PngChunk("iCCP", "ICC\0\0"s + ZlibStream(v2)),
                                           PngChunk("eXIf", tiff), PngChunk("IDAT", "x"),
                                           PngChunk("IEND", "")})},
        {"profile.webp", WebpFileWithChunks({RiffChunk("VP8X", std::string(10, '\0')),
                                             RiffChunk("ICCP", v4), RiffChunk("VP8 ", "x"),
                                             RiffChunk("EXIF", tiff)})},
        {"profile.tif", tiffFile.Tiff()},
    };
}

// XMP and IPTC data in every place a container keeps them: JPEG with extended XMP in pieces
// out of order and an IPTC block, TIFF entries, a HEIF item, PNG iTXt compressed, WebP, CR3.
std::vector<std::pair<std::string, std::string>> DescriptionFiles() {
    using namespace std::string_literals;
    const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
    // The German title precedes the x-default one, so the default cannot be found by position. The
    // GUID in the attributes ties this packet to the extension pieces below, which are built with
    // the same GUID.
    const std::string packet = XmpPacket(
        "<dc:title>" + AltOf({{"de", "Titel"}, {"x-default", "Title"}}) + "</dc:title>"
        "<dc:subject>" + BagOf({"a", "b"}) + "</dc:subject>"
        "<photoshop:City>Wien</photoshop:City>",
        "xmp:Rating=\"3\" xmp:Label=\"Red\" xmpNote:HasExtendedXMP=\"" + guid + "\"");
    const std::string extension = XmpPacket("<dc:description>" + AltOf({{"x-default", "Lang\nText"}}) +
                                            "</dc:description>");
    // Dataset 1:90 comes first because its escape sequence declares the text of the following
    // datasets to be UTF-8.
    const std::string iptc = IptcBlock({{1, 90, "\x1B%G"}, {2, 5, "Titel"}, {2, 25, "k"},
                                        {2, 120, "Bildtext"}, {2, 80, "Anna"}});
    const std::string tiff = SeedTiff(Order::LittleEndian);
    std::vector<std::string> segments = {ExifSegment(tiff), JpegSegment(0xE1, XmpSegmentData(packet)),
                                         JpegSegment(0xED, PhotoshopSegmentData(ImageResource(0x0404, iptc)))};
    std::vector<std::string> pieces = ExtendedXmpSegmentData(guid, extension, 120);
    // Each extension piece states its own offset in the full packet, so a reader can still join
    // them after the swap.
    std::swap(pieces.front(), pieces.back());
    for (const std::string& piece : pieces) segments.push_back(JpegSegment(0xE1, piece));
    ExifBuilder tiffFile(Order::BigEndian);
    tiffFile.Add(tiffFile.First(), 0x010F, Ascii("Maker"));
    // The value is put together by hand to give tag 700 the byte type, where the count equals the
    // packet's length in bytes.
    tiffFile.Add(tiffFile.First(), 700, Value{kByte, static_cast<std::uint32_t>(packet.size()), {}, packet});
    tiffFile.Add(tiffFile.First(), 33723, Undefined(iptc));
    HeifLayout heif;
    heif.xmpItem = packet;
    // A box of type uuid begins with a 16-byte identifier, so this has to stand directly before
    // the packet.
    const std::string xmpUuid = "\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC";
    // In the iTXt chunk, the bytes after the keyword are its terminator, the compression flag 1,
    // method 0, and an empty language and translated keyword. The chunk follows the picture data,
    // so a reader that stops there misses it.
    return {
        {"description.jpg", JpegFileWithSegments(segments)},
        {"description.tif", tiffFile.Tiff()},
        {"description.heic", HeifFile(HeifExifItem(tiff), heif)},
        {"description.cr3", Cr3File({Box("CMT1", tiff)}) + Box("uuid", xmpUuid + packet)},
        {"description.png", PngFileWithChunks({PngChunk("IHDR", std::string(13, '\0')),
                                               PngChunk("eXIf", tiff), PngChunk("IDAT", "x"),
                                               PngChunk("iTXt", "XML:com.adobe.xmp\0\1\0\0\0"s +
                                                                    ZlibStream(packet)),
                                               PngChunk("IEND", "")})},
        {"description.webp", WebpFileWithChunks({RiffChunk("VP8X", std::string(10, '\0')),
                                                 RiffChunk("VP8 ", "x"), RiffChunk("EXIF", tiff),
                                                 RiffChunk("XMP ", packet)})},
    };
}

}  // namespace

// All seeds are built in memory before the folder is created and written. Files already in the
// folder under other names stay there.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string sample = SampleJpeg();
    const std::string little = CameraFile(Order::LittleEndian);
    // The cut files end after 600 bytes, a third and an eighth of their source. The huge thumbnail
    // length tests range arithmetic: in 32 bits, an offset of 1000 plus 0xFFFFFFFF wraps to 999
    // and would seem to lie inside the file.
    std::vector<std::pair<std::string, std::string>> seeds = {
        {"sample.jpg", sample},
        {"sample-cut.jpg", sample.substr(0, 600)},
        {"camera-ii.jpg", little},
        {"camera-mm.jpg", CameraFile(Order::BigEndian)},
        {"camera-cut.jpg", little.substr(0, little.size() / 3)},
        {"camera-cut-early.jpg", little.substr(0, little.size() / 8)},
        {"gps-loop.jpg", CameraFile(Order::LittleEndian, {.gpsToFirst = true})},
        {"thumbnail-outside.jpg", CameraFile(Order::BigEndian, {.thumbnailOffset = 0x7FFFFFF0})},
        {"thumbnail-huge.jpg", CameraFile(Order::LittleEndian, {.thumbnailLength = 0xFFFFFFFF})},
        {"segments-ii.jpg", SegmentsFile(Order::LittleEndian)},
        {"segments-mm.jpg", SegmentsFile(Order::BigEndian)},
    };
    // Every maker's note, in its file's order and in the other one.
    std::size_t note = 0;
    for (const MakerNoteSample& sample : MakerNoteSamples()) {
        // The number is the sample's position in the list, so reordering the samples renames their
        // seeds. The note order is big-endian in both files, which makes the -ii file the mixed
        // one.
        const std::string name = "note-" + std::to_string(note++);
        seeds.emplace_back(name + "-ii.jpg", JpegWithExif(MakerNoteTiff(
                                                 sample, Order::LittleEndian, Order::BigEndian)));
        seeds.emplace_back(name + "-mm.jpg", JpegWithExif(MakerNoteTiff(
                                                 sample, Order::BigEndian, Order::BigEndian)));
    }
    // A Canon note that an editor moved, its offsets left where it was.
    MakerNoteFile moved("Canon");
    // This text is longer than the four bytes an entry can hold, so it is reached through an
    // offset and suffers from the move; the serial below fits in its entry and does not.
    moved.b.Add(moved.note, 0x0006, Ascii("IMG:EOS 600D JPEG"));
    moved.b.Add(moved.note, 0x000C, Long(560018150));
    moved.b.AddMakerNote(moved.exif, moved.note, {"", std::nullopt, std::nullopt, -20});
    seeds.emplace_back("note-moved.jpg", JpegWithExif(moved.b.Tiff()));
    // A DNG's private data with the note a converter moved there.
    seeds.emplace_back("note-dng-private.jpg",
                       JpegWithExif(DngPrivateNoteTiff(Order::BigEndian, Order::LittleEndian)));
    // Small pictures keep the seeds well below the fuzzer's input length.
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        const std::string prefix = order == Order::LittleEndian ? "ii-" : "mm-";
        for (const ContainerSample& file : InEveryContainer(CanonCameraContent(), order, 300)) {
            seeds.emplace_back(prefix + file.name, file.bytes);
            // Keeping only the first half means that lengths stated near the front can promise
            // more bytes than follow.
            seeds.emplace_back(prefix + "cut-" + file.name,
                               file.bytes.substr(0, file.bytes.size() / 2));
        }
    }
    for (auto& seed : ProfileFiles()) seeds.push_back(std::move(seed));
    for (auto& seed : DescriptionFiles()) seeds.push_back(std::move(seed));
    std::filesystem::create_directories(folder);
    // Names must be unique across all the lists above, since each becomes a path in the same
    // folder.
    for (const auto& [name, bytes] : seeds) WriteFile(folder + "/" + name, bytes);
    return 0;
}

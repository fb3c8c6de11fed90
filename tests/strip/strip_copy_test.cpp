// Copies for sharing: in every container the copy's report is the photo's less what was
// removed, the removed values are nowhere in the copy's bytes, the picture data are the
// same, the photo is never changed and nothing is left behind when a copy fails.
#include "strip/strip_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "strip/copy_check.h"
#include "strip/png_text.h"
#include "support/camera_content.h"
#include "support/container_files.h"
#include "support/description_files.h"
#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"

namespace {

using namespace fixture;
using namespace std::string_literals;

// Bytes of the camera content that must not stay in a copy: the latitude's seconds (4512/100
// as stored), the maker, the artist, the original date.
std::string LatitudeSeconds(Order order) {
    // 4512 is 0x11A0 and 100 is 0x64, each stored as a 32-bit number, the numerator first. The `s`
    // suffix keeps the zero bytes; as a plain literal the big-endian text would end before its
    // first byte.
    return order == Order::BigEndian ? "\0\0\x11\xA0\0\0\0\x64"s : "\xA0\x11\0\0\x64\0\0\0"s;
}
// Looked for in copies made with StripMode::AllMetadata. A copy without location still has the
// camera's model.
const std::vector<std::string> kIdentifying = {"Canon EOS R5", "Erika Mustermann",
                                               "2023:04:01 06:12:09", "Harbour at dawn"};

// Returns a value, so it can't use ASSERT_TRUE: a file that can't be read marks the test as
// failed, and the test goes on.
std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// The folder must exist, or the iterator throws. The names come in no fixed order, so comparing
// them with a list is sound for one name at most, which is all the tests expect.
std::vector<std::string> FolderFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder))) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Photos and copies lie in two folders, so a listing of copies_ shows exactly what a copy left
// there, temporary files included.
class StripCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        photos_ = TestFolder("strip-photos");
        // Tests call TestFolder again with this name to empty the folder between rounds. They drop
        // the returned path and rely on copies_ still naming the same folder.
        copies_ = TestFolder("strip-copies");
        // Both settings are shared by the whole process. Setting them here keeps the reports
        // independent of what an earlier test left.
        SetReportNumberSeparators({".", ","});
        LangTable.clear();
    }
    // Writes the file and returns its path. A name used again gets the new bytes, which the loops
    // over both byte orders rely on. Sidecars are written with it too.
    std::string Photo(const std::string& name, const std::string& bytes) {
        const std::string path = photos_ + platform::kPathSeparator + name;
        WriteFile(path, bytes);
        return path;
    }
    // Forms a path and creates nothing, because WriteStrippedCopy refuses a target that exists
    // unless it is told to replace it.
    std::string Copy(const std::string& name) const {
        return copies_ + platform::kPathSeparator + name;
    }

    std::string photos_;
    std::string copies_;
};

// The containers whose copies are made.
bool IsCopied(const ContainerSample& sample) {
    // The other formats are those of the refusals in
    // RawTiffAndTheOtherContainersAreRefusedAndNothingIsWritten. A format named in neither place
    // is passed over by both tests.
    return sample.format == "jpeg" || sample.format == "heif" || sample.format == "png" ||
           sample.format == "webp";
}

TEST_F(StripCopyTest, CopiesWithoutLocationKeepEverythingElseInEveryContainer) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        // The second byte order writes the same names again, and a copy from the first would be
        // refused as an existing file.
        TestFolder("strip-copies");
        for (const ContainerSample& sample : InEveryContainer(CanonCameraContent(), order, 5000)) {
            if (!IsCopied(sample)) continue;
            SCOPED_TRACE(sample.name + (order == Order::BigEndian ? " MM" : " II"));
            const std::string photo = Photo(sample.name, sample.bytes);
            const ReadRecord before = ReadFileRecord(photo);
            // Without this, a sample whose position can't be read would pass the checks for its
            // absence below.
            ASSERT_TRUE(before.record.GpsLatitude.has_value());

            const StripResult result =
                WriteStrippedCopy(photo, Copy(sample.name), StripMode::Location);
            ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
            const std::string copy = Read(Copy(sample.name));
            const ReadRecord after = ReadFileRecord(Copy(sample.name));
            EXPECT_FALSE(after.record.GpsLatitude.has_value());
            EXPECT_FALSE(after.record.GpsLongitude.has_value());
            EXPECT_EQ(after.record.Model, "Canon EOS R5");
            EXPECT_EQ(after.record.ThumbnailLength, before.record.ThumbnailLength);
            // Compares the two records as a whole, given what this mode removes; the checks before
            // it name the single fields so that a failure is easier to place.
            EXPECT_TRUE(CopyReadsAsExpected(before, after, StripMode::Location));
            // Only edits of the same length: the copy is as long as the photo.
            EXPECT_EQ(copy.size(), sample.bytes.size());
            // Reading the copy isn't enough: a value that nothing points to any more would be
            // missing from the record and still stand in the bytes.
            EXPECT_EQ(copy.find(LatitudeSeconds(order)), std::string::npos);
            EXPECT_EQ(Read(photo), sample.bytes);
        }
    }
}

TEST_F(StripCopyTest, CopiesWithoutMetadataKeepOnlyOrientationAndThePicture) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        TestFolder("strip-copies");
        for (const ContainerSample& sample : InEveryContainer(CanonCameraContent(), order, 5000)) {
            if (!IsCopied(sample)) continue;
            SCOPED_TRACE(sample.name + (order == Order::BigEndian ? " MM" : " II"));
            const std::string photo = Photo(sample.name, sample.bytes);
            const StripResult result =
                WriteStrippedCopy(photo, Copy(sample.name), StripMode::AllMetadata);
            ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
            const std::string copy = Read(Copy(sample.name));
            const ReadRecord after = ReadFileRecord(Copy(sample.name));
            // The orientation is kept because a reader needs it to show the picture the right way
            // up.
            EXPECT_EQ(after.record.Orientation, 6);
            EXPECT_TRUE(after.record.Make.empty());
            // The embedded thumbnail is a small version of the picture with the metadata, and goes
            // with it.
            EXPECT_EQ(after.record.ThumbnailLength, 0);
            for (const std::string& text : kIdentifying) {
                EXPECT_EQ(copy.find(text), std::string::npos) << text;
            }
            EXPECT_EQ(copy.find(LatitudeSeconds(order)), std::string::npos);
            // The picture data are the same: the filler of the fixture is in the copy whole.
            EXPECT_NE(copy.find(Filler(5000).substr(0, 2000)), std::string::npos);
            EXPECT_EQ(Read(photo), sample.bytes);
        }
    }
}

// A sidecar beside the photo is read into the photo's report, but a copy never carries it:
// the copy is checked against what the photo's own bytes say, and the sidecar is left alone.
TEST_F(StripCopyTest, APhotoWithASidecarBesideItIsCopiedInBothModes) {
    // Has a title that is in no other file of the test, by which the report shows whether the
    // sidecar was read, and a position, which a copy without location must not take over.
    const std::string sidecar =
        XmpPacket("<dc:title>" + AltOf({{"x-default", "Aus der Datei daneben"}}) + "</dc:title>",
                  "xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" exif:GPSLatitude=\"53,32.75N\"");
    std::string jpeg;
    for (const ContainerSample& sample :
         InEveryContainer(CanonCameraContent(), Order::LittleEndian, 500)) {
        if (sample.format == "jpeg") jpeg = sample.bytes;
    }
    // Guards the loop above: with no JPEG among the samples, the rounds below would run on an
    // empty file.
    ASSERT_FALSE(jpeg.empty());
    // The two ways a sidecar is named: with the photo's extension replaced and with .xmp added
    // behind it.
    for (const char* sidecarName : {"IMG_0001.xmp", "IMG_0001.JPG.xmp"}) {
        for (const StripMode mode : {StripMode::Location, StripMode::AllMetadata}) {
            SCOPED_TRACE(std::string(sidecarName) +
                         (mode == StripMode::Location ? " location" : " all"));
            // Both folders are emptied in each round, so that the sidecar of the other name isn't
            // still beside the photo and the copy's name is free.
            photos_ = TestFolder("strip-photos");
            TestFolder("strip-copies");
            const std::string photo = Photo("IMG_0001.JPG", jpeg);
            Photo(sidecarName, sidecar);
            // Proves that the sidecar does reach the photo's report. If it were ignored, the
            // copies below would come out right without testing anything.
            ASSERT_NE(RunReport(photo).text.find("Aus der Datei daneben"), std::string::npos);

            const StripResult result = WriteStrippedCopy(photo, Copy("IMG_0001.JPG"), mode);
            ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
            const ReadRecord after = ReadFileRecord(Copy("IMG_0001.JPG"));
            EXPECT_FALSE(after.record.GpsLatitude.has_value());
            EXPECT_EQ(after.record.Model, mode == StripMode::Location ? "Canon EOS R5" : "");
            EXPECT_EQ(Read(photo), jpeg);
            EXPECT_EQ(Read(photos_ + platform::kPathSeparator + sidecarName), sidecar);
            // The copy alone: neither a copied sidecar nor a temporary file.
            EXPECT_EQ(FolderFiles(copies_), std::vector<std::string>{"IMG_0001.JPG"});
        }
    }
}

// The GPS directory between the first directory's other pointers' targets: the directories
// and values behind it keep their places and values.
TEST_F(StripCopyTest, AGpsDirectoryInTheMiddleOfTheBlockGoesAloneAndTheRestStays) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        ExifBuilder builder(order);
        // Made before the Exif directory because the comparisons at the end need it to lie in
        // front: everything from the Exif directory on is compared byte for byte.
        const auto gps = builder.NewDirectory();
        const auto exif = builder.NewDirectory();
        const auto thumbnail = builder.NewDirectory();
        builder.Add(builder.First(), 0x010F, Ascii("Canon"));
        // 0x8825 is the tag of the GPS pointer and 0x8769 that of the Exif pointer. The entries of
        // the first directory behind the GPS pointer may move up when it goes.
        builder.PointAt(builder.First(), 0x8825, gps);
        builder.Add(builder.First(), 0x0110, Ascii("Canon EOS R5"));
        builder.PointAt(builder.First(), 0x8769, exif);
        builder.Chain(builder.First(), thumbnail);
        builder.Add(gps, 0x0001, Ascii("N"));
        // Degrees, minutes and seconds: 53, 32 and 4512/100 = 45.12. The last pair is what
        // LatitudeSeconds searches for.
        builder.Add(gps, 0x0002, Rationals({{53, 1}, {32, 1}, {4512, 100}}));
        builder.Add(exif, 0x9003, Ascii("2023:04:01 06:12:09"));
        builder.AddThumbnail(thumbnail, SmallJpegPicture());
        const std::string bytes = JpegWithExif(builder.Tiff());
        const std::string photo = Photo("middle.jpg", bytes);
        const ReadRecord before = ReadFileRecord(photo);
        ASSERT_TRUE(before.record.GpsLatitude.has_value());
        ASSERT_GT(before.record.ThumbnailLength, 0);

        // The copy of the first byte order has the same name and would be refused as an existing
        // file. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(FsPath(Copy("middle.jpg")));
        ASSERT_EQ(WriteStrippedCopy(photo, Copy("middle.jpg"), StripMode::Location).outcome,
                  StripOutcome::Copied);
        const ReadRecord after = ReadFileRecord(Copy("middle.jpg"));
        EXPECT_TRUE(CopyReadsAsExpected(before, after, StripMode::Location));
        EXPECT_EQ(after.record.DateTimeOriginal, before.record.DateTimeOriginal);
        // Offsets in the block count from its start, so a block that had been closed up after the
        // removal would show here as a moved thumbnail.
        EXPECT_EQ(after.record.ThumbnailPosition, before.record.ThumbnailPosition);
        const std::string copy = Read(Copy("middle.jpg"));
        EXPECT_EQ(copy.find(LatitudeSeconds(order)), std::string::npos);
        // Nothing but the GPS directory, its values and the first directory changed.
        const std::uint32_t gpsAt = builder.OffsetOf(gps);
        const std::uint32_t exifAt = builder.OffsetOf(exif);
        // Start of image (2 bytes), the segment's marker (2) and length (2) and "Exif" with two
        // zero bytes (6) come before the TIFF block.
        constexpr std::size_t kTiffAt = 12;
        // To the end of the file, so this takes in the Exif directory, the thumbnail and the
        // picture data.
        EXPECT_EQ(copy.substr(kTiffAt + exifAt), bytes.substr(kTiffAt + exifAt));
        // Everything before the block and its 8-byte header: the segment's length and the offset
        // of the first directory are unchanged.
        EXPECT_EQ(copy.substr(0, kTiffAt + 8), bytes.substr(0, kTiffAt + 8));
        // A directory starts with its two-byte number of entries. That this differs shows the
        // directory itself was blanked and not just its pointer taken away.
        EXPECT_NE(copy.substr(kTiffAt + gpsAt, 2), bytes.substr(kTiffAt + gpsAt, 2));
    }
}

// A position only in the XMP packet: blanked in JPEG, PNG and WebP files, the other XMP
// properties and the packet's length kept; a copy without metadata has no XMP at all.
TEST_F(StripCopyTest, APositionOnlyInXmpIsBlankedInEveryContainer) {
    // The latitude is an attribute and the longitude an element, so both ways of writing a
    // property are blanked. The rating stands between them and has to survive.
    const std::string packet =
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
        "xmlns:exif='http://ns.adobe.com/exif/1.0/' xmlns:xmp='http://ns.adobe.com/xap/1.0/' "
        "exif:GPSLatitude='53,32.752N' xmp:Rating='4'><exif:GPSLongitude>9,59.505E"
        "</exif:GPSLongitude></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    ExifBuilder builder;
    builder.Add(builder.First(), 0x0110, Ascii("Canon EOS R5"));
    const std::string tiff = builder.Tiff();
    const std::string jpeg = JpegWithExif(tiff);
    // The length is two bytes, high byte first, and counts itself (2), the identifier with its
    // zero byte (29) and the packet, hence the 31.
    const std::string xmpSegment = "\xFF\xE1"s + static_cast<char>((packet.size() + 31) >> 8) +
                                   static_cast<char>((packet.size() + 31) & 0xFF) +
                                   "http://ns.adobe.com/xap/1.0/\0"s + packet;
    // The flags 0x0C announce an EXIF and an XMP chunk. Width and height are stored less one, so
    // 0x0F stands for 16 pixels.
    const std::string vp8x = RiffChunk("VP8X", "\x0C\0\0\0\x0F\0\0\x0F\0\0"s);
    const struct {
        const char* name;
        std::string bytes;
    } photos[] = {
        {"xmp.jpg", jpeg.substr(0, 2) + xmpSegment + jpeg.substr(2)},
        {"xmp.png", PngFileWithChunks({PngChunk("IHDR", "\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0"s),
                                       PngChunk("eXIf", tiff),
                                       PngChunk("iTXt", "XML:com.adobe.xmp\0\0\0\0\0"s + packet),
                                       PngChunk("IDAT", Filler(300)), PngChunk("IEND", "")})},
        {"xmp.webp", WebpFileWithChunks({vp8x, RiffChunk("VP8 ", Filler(300)),
                                         RiffChunk("EXIF", tiff), RiffChunk("XMP ", packet)})},
    };
    for (const auto& sample : photos) {
        SCOPED_TRACE(sample.name);
        const std::string photo = Photo(sample.name, sample.bytes);
        ASSERT_EQ(WriteStrippedCopy(photo, Copy(sample.name), StripMode::Location).outcome,
                  StripOutcome::Copied);
        const std::string copy = Read(Copy(sample.name));
        EXPECT_EQ(copy.size(), sample.bytes.size());
        // A part of the value is searched for, so that a position blanked halfway is found as
        // well.
        EXPECT_EQ(copy.find("53,32"), std::string::npos);
        EXPECT_EQ(copy.find("9,59"), std::string::npos);
        // With the closing bracket included, this shows that the blanking stopped at the latitude
        // and left the tag whole.
        EXPECT_NE(copy.find("xmp:Rating='4'>"), std::string::npos);
        EXPECT_NE(copy.find("Canon EOS R5"), std::string::npos);

        // Another name, since the copy without location already stands under the sample's own.
        const std::string bare = std::string("bare-") + sample.name;
        ASSERT_EQ(WriteStrippedCopy(photo, Copy(bare), StripMode::AllMetadata).outcome,
                  StripOutcome::Copied);
        const std::string bareCopy = Read(Copy(bare));
        EXPECT_EQ(bareCopy.find("x:xmpmeta"), std::string::npos);
        EXPECT_EQ(bareCopy.find("Canon EOS R5"), std::string::npos);
    }
}

// A writer pointed the GPS pointer (count 0) at the Exif directory: only the pointer goes.
TEST_F(StripCopyTest, AGpsPointerIntoTheExifDirectoryGoesAloneAndTheExifValuesStay) {
    ExifBuilder builder;
    const auto exif = builder.NewDirectory();
    builder.Add(builder.First(), 0x0110, Ascii("Canon EOS R5"));
    builder.PointAt(builder.First(), 0x8769, exif);
    // Both pointers now lead to one directory. Blanking what the GPS pointer leads to would take
    // the exposure time and the date with it.
    builder.PointAt(builder.First(), 0x8825, exif);
    builder.Add(exif, 0x829A, Rational(1, 250));
    builder.Add(exif, 0x9003, Ascii("2023:04:01 06:12:09"));
    const std::string photo = Photo("pointer.jpg", JpegWithExif(builder.Tiff()));
    const ReadRecord before = ReadFileRecord(photo);
    ASSERT_FALSE(before.record.DateTimeOriginal.empty());
    const StripResult result = WriteStrippedCopy(photo, Copy("pointer.jpg"), StripMode::Location);
    ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
    const ReadRecord after = ReadFileRecord(Copy("pointer.jpg"));
    // The whole record is equal, since the pointer gave no position to lose.
    EXPECT_EQ(after.record, before.record);
    // The tag 0x8825 with its low byte first: the entry is gone from the directory and not merely
    // given another target.
    EXPECT_EQ(Read(Copy("pointer.jpg")).find("\x25\x88"), std::string::npos);
}

// Converters keep EXIF values in PNG text chunks: one chunk per value, or the whole block as
// hexadecimal digits ("Raw profile type exif"), the XMP packet so too, compressed or not.
TEST_F(StripCopyTest, PngTextChunksLoseTheirLocationAndKeepTheRest) {
    const std::string tiff = CameraTiff(CanonCameraContent(), Order::LittleEndian);
    constexpr char kHex[] = "0123456789abcdef";
    // The block starts with its name and its length in bytes on lines of their own. The 6 are
    // "Exif" and two zero bytes in front of the TIFF data.
    std::string hex = "\nexif\n    " + std::to_string(tiff.size() + 6) + "\n";
    const std::string exifBytes = "Exif\0\0"s + tiff;
    for (std::size_t i = 0; i < exifBytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(exifBytes[i]);
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
        // A line break after every 36 bytes, which is 72 digits.
        if (i % 36 == 35) hex += '\n';
    }
    const std::string packet =
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF><rdf:Description exif:GPSLatitude='53,32N' "
        "xmp:Rating='4'/></rdf:RDF></x:xmpmeta>";
    // Behind the keyword stand its zero byte, the compression flag 1, the method 0, and an empty
    // language and translated keyword, each ended by a zero byte.
    const PngText compressedXmp{"XML:com.adobe.xmp", "", "XML:com.adobe.xmp\0\x01\0\0\0"s, true};
    // The latitude is stored three times: in a text chunk of its own, in the hexadecimal block and
    // in the compressed packet. The first literal is cut after `\0` because `\053` would be read
    // as one octal character.
    const std::string photo = Photo(
        "text.png",
        PngFileWithChunks({PngChunk("IHDR", "\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0"s),
                           PngChunk("tEXt", "exif:GPSLatitude\0" "53/1, 32/1, 4512/100"s),
                           PngChunk("tEXt", "exif:Model\0" "Canon EOS R5"s),
                           PngChunk("tEXt", "Raw profile type exif\0"s + hex),
                           PngChunk("iTXt", PngTextData(compressedXmp, packet)),
                           PngChunk("IDAT", Filler(300)), PngChunk("IEND", "")}));
    const StripResult result = WriteStrippedCopy(photo, Copy("text.png"), StripMode::Location);
    ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
    const std::string copy = Read(Copy("text.png"));
    // The packet names this property too, but compressed, so the search speaks for the text chunk
    // alone.
    EXPECT_EQ(copy.find("exif:GPSLatitude"), std::string::npos);
    EXPECT_NE(copy.find("exif:Model"), std::string::npos);
    // The hexadecimal block lost the latitude's seconds and kept the model.
    std::string stored;
    // Gives the digits as the block holds them: "a011000064000000".
    for (const char c : LatitudeSeconds(Order::LittleEndian)) {
        stored += kHex[static_cast<unsigned char>(c) >> 4];
        stored += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    // The digits' line breaks may fall inside the seconds.
    const auto withoutLineBreaks = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        return text;
    };
    // The seconds have to be found in the block as it was written, or their absence from the copy
    // would prove nothing.
    ASSERT_NE(withoutLineBreaks(hex).find(stored), std::string::npos);
    EXPECT_EQ(withoutLineBreaks(copy).find(stored), std::string::npos);
    EXPECT_NE(copy.find("Raw profile type exif"), std::string::npos);
    const std::size_t xmpAt = copy.find("XML:com.adobe.xmp");
    ASSERT_NE(xmpAt, std::string::npos);
    // A chunk's data follow its four-byte length and four-byte type, so the length stands 8 to 5
    // bytes before the keyword. Its two low bytes are enough for a packet this short.
    const std::size_t xmpLength = (static_cast<unsigned char>(copy[xmpAt - 6]) << 8) |
                                  static_cast<unsigned char>(copy[xmpAt - 5]);
    const std::optional<PngText> xmp = ReadPngText("iTXt", copy.substr(xmpAt, xmpLength));
    ASSERT_TRUE(xmp);
    // Packed again after the change, in the form the photo had it.
    EXPECT_TRUE(xmp->compressed);
    EXPECT_EQ(xmp->text.find("53,32N"), std::string::npos);
    EXPECT_NE(xmp->text.find("xmp:Rating='4'"), std::string::npos);
}

// The length counts its own two bytes but not the marker: three bytes of data give 5. It has two
// bytes, so `data` may hold 65533 at most.
std::string JpegSegment(char marker, const std::string& data) {
    const std::size_t length = data.size() + 2;
    return "\xFF"s + marker + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) +
           data;
}

// The extension of a JPEG file's XMP packet is cut into pieces, here with the latitude across
// the cut and the pieces out of order.
TEST_F(StripCopyTest, AnXmpExtensionInPiecesIsBlankedAcrossThePieces) {
    const std::string extension =
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF><rdf:Description "
        "exif:GPSLatitude='53,32.752N' xmp:Label='kept'/></rdf:RDF></x:xmpmeta>";
    // Cuts right behind "53": one piece ends with it and the other begins with ",32.752N".
    const std::size_t cut = extension.find("53,3") + 2;
    // The same identifier in every piece tells a reader that the pieces belong to one extension.
    const std::string guid(32, 'A');
    // Each piece carries the identifier, the length of the whole extension and its own offset in
    // it, both as four bytes with the high byte first. From the offset a reader can put the pieces
    // in order.
    const auto piece = [&](std::size_t offset, std::size_t length) {
        const auto number = [](std::size_t value) {
            return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF),
                               static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
        };
        return JpegSegment('\xE1', "http://ns.adobe.com/xmp/extension/\0"s + guid +
                                       number(extension.size()) + number(offset) +
                                       extension.substr(offset, length));
    };
    const std::string jpeg = JpegWithExif(ExifBuilder().Tiff());
    // The second half comes first, so that joining the pieces as they stand in the file would give
    // no readable packet.
    const std::string bytes = jpeg.substr(0, 2) + piece(cut, std::string::npos) + piece(0, cut) +
                              jpeg.substr(2);
    const std::string photo = Photo("extension.jpg", bytes);
    ASSERT_EQ(WriteStrippedCopy(photo, Copy("extension.jpg"), StripMode::Location).outcome,
              StripOutcome::Copied);
    const std::string copy = Read(Copy("extension.jpg"));
    EXPECT_EQ(copy.size(), bytes.size());
    // The property's name lies in the first piece and "2.752N" in the second, so both sides of the
    // cut are checked.
    EXPECT_EQ(copy.find("GPSLat"), std::string::npos);
    EXPECT_EQ(copy.find("53,"), std::string::npos);
    EXPECT_EQ(copy.find("2.752N"), std::string::npos);
    EXPECT_NE(copy.find("xmp:Label='kept'"), std::string::npos);
}

// The lowest `width` bytes of the number, low byte first: Little(8, 4) gives 08 00 00 00.
std::string Little(std::uint32_t number, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xFF);
    return bytes;
}

// A phone's JPEG with an MPF index: `head` (from the start of image), the MPF segment, `tail`
// (the rest of the main picture), then the further pictures, each listed in the index.
std::string WithMpfIndex(const std::string& head, const std::string& tail,
                         const std::vector<std::string>& further) {
    // The main picture is listed too, so one further picture makes a count of 2.
    const auto count = static_cast<std::uint32_t>(further.size() + 1);
    // A directory entry of 12 bytes. `value` has to be exactly four, or everything behind it would
    // move.
    const auto entry = [](std::uint16_t tag, std::uint16_t type, std::uint32_t number,
                          const std::string& value) {
        return Little(tag, 2) + Little(type, 2) + Little(number, 4) + value;
    };
    // Called twice: once with zeros to learn the segment's size, then with the real sizes and
    // offsets. That works because its size depends on the number of pictures and not on their
    // values.
    const auto segment = [&](const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pictures) {
        // The list of pictures starts at 50: 8 bytes of header, 2 for the number of entries, 3
        // entries of 12 bytes and 4 for the next directory. Another entry here would change that
        // number, also in MpfPictures.
        std::string index = "II*\0"s + Little(8, 4) + Little(3, 2) + entry(0xB000, 7, 4, "0100") +
                            entry(0xB001, 4, 1, Little(count, 4)) +
                            entry(0xB002, 7, 16 * count, Little(50, 4)) + Little(0, 4);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // 16 bytes for each picture: its attributes, its size, its offset and four zero bytes.
            index += Little(i == 0 ? 0x030000 : 0, 4) + Little(pictures[i].first, 4) +
                     Little(pictures[i].second, 4) + Little(0, 4);
        }
        return JpegSegment('\xE2', "MPF\0"s + index);
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pictures(count);
    const std::size_t mainSize = head.size() + segment(pictures).size() + tail.size();
    // Offsets in the index count from its "II", which stands behind the marker (2 bytes), the
    // length (2) and "MPF" with its zero byte (4).
    const std::size_t indexAt = head.size() + 8;
    // The main picture runs from the start of the file through `tail`, and its offset is 0 instead
    // of a distance from the index.
    pictures[0] = {static_cast<std::uint32_t>(mainSize), 0};
    std::size_t at = mainSize;
    for (std::size_t i = 0; i < further.size(); ++i) {
        pictures[i + 1] = {static_cast<std::uint32_t>(further[i].size()),
                           static_cast<std::uint32_t>(at - indexAt)};
        // The pictures follow each other without a gap, so the next one starts where this one
        // ends.
        at += further[i].size();
    }
    std::string file = head + segment(pictures) + tail;
    for (const std::string& picture : further) file += picture;
    return file;
}

// The pictures an MPF index lists in `file`: where each starts and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> MpfPictures(const std::string& file) {
    // Expects an index laid out as WithMpfIndex writes it. The 4 steps over "MPF" and its zero
    // byte to the "II" from which the offsets count.
    const std::size_t indexAt = file.find("MPF\0II*\0"s) + 4;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
        return value;
    };
    std::vector<std::pair<std::size_t, std::size_t>> pictures;
    // The number of pictures is the value of the second entry: behind the header (8), the number
    // of entries (2) and the first entry (12), and 8 bytes into its own.
    for (std::uint32_t i = 0; i < number(indexAt + 8 + 2 + 12 + 8); ++i) {
        const std::size_t entry = indexAt + 50 + 16 * i;
        // Turns the offset into a position in the file. The first picture is the exception: its
        // offset 0 means the start of the file.
        pictures.push_back({i == 0 ? 0 : indexAt + number(entry + 8), number(entry + 4)});
    }
    return pictures;
}

// What a JPEG copy without metadata keeps: the colour profile, the Adobe segment, the MPF
// index with the pictures behind the main one; comments, IPTC and JFIF thumbnails go.
TEST_F(StripCopyTest, AJpegWithoutMetadataKeepsWhatShowsThePictureAndItsFurtherPictures) {
    ExifBuilder builder;
    builder.Add(builder.First(), 0x0110, Ascii("Canon EOS R5"));
    builder.Add(builder.First(), 0x0112, Short(8));
    const std::string jpeg = JpegWithExif(builder.Tiff());
    const std::string icc = JpegSegment('\xE2', "ICC_PROFILE\0\x01\x01"s + "profile bytes");
    const std::string adobe = JpegSegment('\xEE', "Adobe\0\x64\0\0\0\0\x01"s);
    // A JFIF segment with a thumbnail of 1 x 1 pixel, whose three colour bytes are the letters
    // "RGB" so that a search can find them.
    const std::string jfif = JpegSegment('\xE0', "JFIF\0\x01\x02\x01\0\x48\0\x48\x01\x01"s + "RGB");
    const std::string comment = JpegSegment('\xFE', "taken at home");
    const std::string iptc = JpegSegment('\xED', "Photoshop 3.0\0" "8BIM owner");
    const std::string behind = SmallJpegPicture();
    const std::string head = jpeg.substr(0, 2);
    const std::string rest = jpeg.substr(2);
    // The first photo has its segments on both sides of the Exif block and an index right before
    // the quantization tables (FF DB), where the picture proper begins. The second has no index,
    // so the bytes behind its end belong to no listed picture and go.
    const struct {
        const char* name;
        std::string bytes;
        bool keepsBehind;
    } photos[] = {
        {"with-mpf.jpg",
         WithMpfIndex(head + jfif + comment + rest.substr(0, rest.find("\xFF\xDB")) + icc + iptc +
                          adobe,
                      rest.substr(rest.find("\xFF\xDB")), {behind}),
         true},
        {"trailer.jpg", head + jfif + iptc + rest + "SEFT trailer of a phone", false},
    };
    for (const auto& sample : photos) {
        SCOPED_TRACE(sample.name);
        const std::string photo = Photo(sample.name, sample.bytes);
        const StripResult result = WriteStrippedCopy(photo, Copy(sample.name), StripMode::AllMetadata);
        ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
        const std::string copy = Read(Copy(sample.name));
        EXPECT_EQ(ReadFileRecord(Copy(sample.name)).record.Orientation, 8);
        for (const char* gone : {"Canon EOS R5", "taken at home", "8BIM", "RGB", "SEFT"}) {
            EXPECT_EQ(copy.find(gone), std::string::npos) << gone;
        }
        // The JFIF segment itself stays, while "RGB" above is gone: it is written again without
        // its thumbnail.
        EXPECT_NE(copy.find("JFIF"), std::string::npos);
        if (sample.keepsBehind) {
            EXPECT_NE(copy.find(icc), std::string::npos);
            EXPECT_NE(copy.find(adobe), std::string::npos);
            EXPECT_TRUE(copy.ends_with(behind));
            const auto pictures = MpfPictures(copy);
            ASSERT_EQ(pictures.size(), 2u);
            // The main picture has become shorter, so its size in the index must have been written
            // anew: it ends where the picture behind it starts.
            EXPECT_EQ(pictures[0].second, copy.size() - behind.size());
            // MpfPictures gives positions in the file, so this also checks that the offset was
            // moved along with the picture.
            EXPECT_EQ(pictures[1], std::pair(copy.size() - behind.size(), behind.size()));
        }
    }
}

// The pictures behind the main one (a preview, a gain map) lose their own metadata, blanked
// where it stands so that the index stays valid; a gain map's own XMP, the colour profile and
// every picture's compressed data stay, and what the phone appends behind them goes.
TEST_F(StripCopyTest, TheFurtherPicturesOfAJpegLoseTheirMetadataInPlace) {
    ExifBuilder main;
    main.Add(main.First(), 0x0110, Ascii("Pixel 8 Pro"));
    main.Add(main.First(), 0x0112, Short(6));
    // The other byte order than the main picture's: the blocks of the further pictures have to be
    // read in their own order.
    ExifBuilder further(Order::BigEndian);
    further.Add(further.First(), 0x010F, Ascii("Google"));
    further.Add(further.First(), 0x0110, Ascii("Pixel 8 Pro"));
    further.Add(further.First(), 0x0132, Ascii("2024:05:06 07:08:09"));
    further.Add(further.First(), 0x0112, Short(6));
    const std::string xmp = "http://ns.adobe.com/xap/1.0/\0"s +
                            "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF><rdf:Description "
                            "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:CreatorTool='HomeCam'/>"
                            "</rdf:RDF></x:xmpmeta>";
    // Told apart from the packet above by the gain map's namespace. Without this packet a viewer
    // could not use the gain map.
    const std::string gainMapXmp =
        "http://ns.adobe.com/xap/1.0/\0"s +
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF><rdf:Description "
        "xmlns:hdrgm='http://ns.adobe.com/hdr-gain-map/1.0/' hdrgm:Version='1.0'/>"
        "</rdf:RDF></x:xmpmeta>";
    const std::string icc = JpegSegment('\xE2', "ICC_PROFILE\0\x01\x01"s + "profile bytes");
    const std::string picture = SmallJpegPicture();
    // The picture without its start of image, so that other segments can be put between the two.
    const std::string scans = picture.substr(2);
    // Each kind of removable segment stands before the scans: Exif, XMP and a comment.
    const std::string preview = "\xFF\xD8"s + ExifSegment(further.Tiff()) + JpegSegment('\xE1', xmp) +
                                JpegSegment('\xFE', "front door") + scans;
    const std::string gainMap = "\xFF\xD8"s + JpegSegment('\xE1', gainMapXmp) + icc +
                                ExifSegment(further.Tiff()) + scans;
    const std::string jpeg = JpegWithExif(main.Tiff());
    // The main picture has a comment behind the index as well, so the removal has to go on past
    // the MPF segment. The trailer is added after the index was made and is listed nowhere.
    const std::string bytes =
        WithMpfIndex(jpeg.substr(0, 2) + ExifSegment(main.Tiff()),
                     JpegSegment('\xFE', "after the index") + scans, {preview, gainMap}) +
        "SEFT trailer";
    const std::string photo = Photo("phone.jpg", bytes);
    const StripResult result = WriteStrippedCopy(photo, Copy("phone.jpg"), StripMode::AllMetadata);
    ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
    const std::string copy = Read(Copy("phone.jpg"));
    EXPECT_EQ(ReadFileRecord(Copy("phone.jpg")).record.Orientation, 6);
    for (const char* gone : {"Google", "Pixel 8 Pro", "2024:05:06", "HomeCam", "front door",
                             "after the index", "SEFT"}) {
        EXPECT_EQ(copy.find(gone), std::string::npos) << gone;
    }
    const auto pictures = MpfPictures(copy);
    ASSERT_EQ(pictures.size(), 3u);
    // No gap and no overlap: the main picture's new size reaches exactly to the first further
    // picture.
    EXPECT_EQ(pictures[0].second, pictures[1].first);
    // Blanked in place, the further pictures keep their lengths, whereas the main one may shrink.
    EXPECT_EQ(pictures[1].second, preview.size());
    EXPECT_EQ(pictures[2], std::pair(pictures[1].first + preview.size(), gainMap.size()));
    // The copy ends with the last listed picture, so the trailer is gone.
    EXPECT_EQ(copy.size(), pictures[2].first + pictures[2].second);
    const std::string copiedGainMap = copy.substr(pictures[2].first);
    for (const auto& [at, length] : pictures) {
        const std::string inCopy = copy.substr(at, length);
        EXPECT_TRUE(inCopy.starts_with("\xFF\xD8"));
        EXPECT_TRUE(inCopy.ends_with(scans));
        // Cut out as a file of its own, each picture still has an Exif block that reads and gives
        // an orientation. The blanking therefore didn't damage the block around the values it
        // removed.
        EXPECT_NE(ReadFileRecord(Photo("picture.jpg", inCopy)).record.Orientation, 0);
    }
    EXPECT_NE(copiedGainMap.find(gainMapXmp), std::string::npos);
    EXPECT_NE(copiedGainMap.find(icc), std::string::npos);
}

// A HEIF thumbnail item goes out of sight in place: its entry hidden and of a type no reader
// decodes, its data zero bytes, the picture item and every offset as they were. Without
// `--all` it stays.
TEST_F(StripCopyTest, AHeifThumbnailIsHiddenAndBlankedInPlace) {
    // The words make the thumbnail findable in the file, and the filler gives it some length.
    const std::string thumbnail = "thumbnail of the front door" + Filler(300);
    for (const bool inIdat : {false, true}) {
        SCOPED_TRACE(inIdat ? "in idat" : "in mdat");
        HeifLayout layout;
        layout.inIdat = inIdat;
        layout.ilocVersion = inIdat ? 1 : 0;  // the construction method needs version 1
        layout.pictureSize = 800;
        layout.thumbnail = thumbnail;
        // The Exif block is empty, so there is no position to remove and the thumbnail is the one
        // thing in which the two modes differ here.
        const std::string bytes = HeifFile(HeifExifItem(ExifBuilder().Tiff()), layout);
        const std::string photo = Photo("thumbnail.heic", bytes);
        for (const StripMode mode : {StripMode::Location, StripMode::AllMetadata}) {
            // Both modes write the same name, so the first copy has to go before the second is
            // made.
            TestFolder("strip-copies");
            const StripResult result = WriteStrippedCopy(photo, Copy("thumbnail.heic"), mode);
            ASSERT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
            const std::string copy = Read(Copy("thumbnail.heic"));
            ASSERT_EQ(copy.size(), bytes.size());
            EXPECT_NE(copy.find(Filler(800)), std::string::npos);
            // Finds the thumbnail's item entry by its content: item number 4, two zero bytes and
            // the type hvc1. The position is taken from the photo and holds in the copy too, as
            // nothing moves.
            const std::size_t entry = bytes.find("\x00\x04\x00\x00hvc1"s);
            ASSERT_NE(entry, std::string::npos);
            if (mode == StripMode::Location) {
                EXPECT_EQ(copy, bytes);
                continue;
            }
            EXPECT_EQ(copy.find("front door"), std::string::npos);
            // A run of zero bytes as long as the thumbnail was: its place in the file is kept.
            EXPECT_NE(copy.find(std::string(thumbnail.size(), '\0')), std::string::npos);
            // The same item number with the type `free`. The literal is cut before the name
            // because its f would be read as another hexadecimal digit.
            EXPECT_EQ(copy.substr(entry, 8), "\x00\x04\x00\x00" "free"s);
            EXPECT_EQ(copy[entry - 1] & 1, 1);  // the last byte of the entry's flags: hidden
            // The reference that ties the thumbnail to the picture is left in place; the type and
            // the hidden flag are what keep readers from it.
            EXPECT_NE(copy.find("thmb"), std::string::npos);
        }
    }
}

// An XMP item whose extent (offset 0, length 0: the whole file) takes in the Exif item's data,
// where a description names the gain map's namespace: the XMP item reads as a gain map's, which
// a copy keeps, while the Exif item's change removes the description.
TEST_F(StripCopyTest, AHeifXmpItemOverTheExifItemIsRefused) {
    const std::string packet = XmpPacket("<dc:title>Hafen</dc:title>");
    HeifLayout layout;
    layout.xmpItem = packet;
    ExifBuilder exif;
    exif.Add(exif.First(), 0x010E, Ascii("http://ns.adobe.com/hdr-gain-map/1.0/"));
    const std::string bytes = HeifFile(HeifExifItem(exif.Tiff()), layout);
    // The item's extent is its offset and length, four bytes each with the high byte first.
    // Searching for the pair finds the place in the item locations where the XMP item is
    // described.
    const std::string xmpExtent =
        BigEndian(bytes.find(packet), 4) + BigEndian(packet.size(), 4);
    const std::size_t xmpEntry = bytes.find(xmpExtent);
    ASSERT_NE(xmpEntry, std::string::npos);
    std::string shared = bytes;
    // Same length as before, so no other offset in the file has to change.
    shared.replace(xmpEntry, xmpExtent.size(), BigEndian(0, 4) + BigEndian(0, 4));
    const std::string photo = Photo("shared.heic", shared);
    for (const StripMode mode : {StripMode::Location, StripMode::AllMetadata}) {
        const StripResult result = WriteStrippedCopy(photo, Copy("shared.heic"), mode);
        // Failed and not Refused: the format is one that is copied, but this file can't be changed
        // in a way that suits both items.
        EXPECT_EQ(result.outcome, StripOutcome::Failed);
        EXPECT_EQ(result.reason, "its metadata items share their data");
        // Checked after each mode. The folder isn't emptied in between, since neither mode may
        // write anything.
        EXPECT_TRUE(FolderFiles(copies_).empty());
    }
}

TEST_F(StripCopyTest, APhotoWithNothingToRemoveIsCopiedUnchanged) {
    ExifBuilder builder;
    builder.Add(builder.First(), 0x0110, Ascii("Canon EOS R5"));
    const std::string bytes = JpegWithExif(builder.Tiff());
    const std::string photo = Photo("plain.jpg", bytes);
    ASSERT_EQ(WriteStrippedCopy(photo, Copy("plain.jpg"), StripMode::Location).outcome,
              StripOutcome::Copied);
    // Byte for byte, so a file with no position isn't rebuilt or tidied on the way.
    EXPECT_EQ(Read(Copy("plain.jpg")), bytes);
}

TEST_F(StripCopyTest, RawTiffAndTheOtherContainersAreRefusedAndNothingIsWritten) {
    const std::string raw = "raw and TIFF files are not copied";
    const std::string others = "Photoshop, JPEG XL, JPEG 2000 and JPEG XR files are not copied";
    // From the sample's format to the reason that the user is given.
    const std::map<std::string, std::string> refusals = {
        {"tiff", raw}, {"bigtiff", raw}, {"rw2", raw},    {"cr3", raw},
        {"raf", raw},  {"mrw", raw},     {"x3f", raw},    {"jxr", others},
        {"jxl", others}, {"jp2", others}, {"psd", others}};
    std::set<std::string> refused;
    for (const ContainerSample& sample :
         InEveryContainer(CanonCameraContent(), Order::LittleEndian, 500)) {
        const auto refusal = refusals.find(sample.format);
        if (refusal == refusals.end()) continue;
        SCOPED_TRACE(sample.name);
        refused.insert(sample.format);
        const std::string photo = Photo(sample.name, sample.bytes);
        for (const StripMode mode : {StripMode::Location, StripMode::AllMetadata}) {
            const StripResult result = WriteStrippedCopy(photo, Copy(sample.name), mode);
            EXPECT_EQ(result.outcome, StripOutcome::Refused);
            EXPECT_EQ(result.reason, refusal->second);
        }
    }
    // Formats without a sample are passed over in silence above. Equal counts show that every
    // format of the list was really tried.
    EXPECT_EQ(refused.size(), refusals.size());
    EXPECT_TRUE(FolderFiles(copies_).empty());
}

TEST_F(StripCopyTest, NoFileIsReplacedNeitherAnotherNorThePhotoItself) {
    const std::string bytes = InEveryContainer(CanonCameraContent(), Order::LittleEndian, 500)[0].bytes;
    const std::string photo = Photo("camera.jpg", bytes);
    WriteFile(Copy("camera.jpg"), "older copy");
    // Called without a word on existing files, which means that they are kept.
    StripResult result = WriteStrippedCopy(photo, Copy("camera.jpg"), StripMode::Location);
    EXPECT_EQ(result.outcome, StripOutcome::Refused);
    EXPECT_EQ(result.reason, Copy("camera.jpg") + " exists and is not replaced");
    EXPECT_EQ(Read(Copy("camera.jpg")), "older copy");
    // The window's overwrite question answered yes: the other file is replaced, the photo never.
    result = WriteStrippedCopy(photo, Copy("camera.jpg"), StripMode::Location, FileSystemWriter(),
                               ExistingFile::Replaced);
    EXPECT_EQ(result.outcome, StripOutcome::Copied) << result.reason;
    EXPECT_NE(Read(Copy("camera.jpg")), "older copy");

    // The photo's own path, also when spelt another way.
    const std::string roundabout = photos_ + platform::kPathSeparator + "." +
                                   platform::kPathSeparator + "camera.jpg";
    // Replacing is allowed here on purpose: that permission covers other files and not the photo.
    for (const std::string& target : {photo, roundabout}) {
        result = WriteStrippedCopy(photo, target, StripMode::AllMetadata, FileSystemWriter(),
                                   ExistingFile::Replaced);
        EXPECT_EQ(result.outcome, StripOutcome::Refused);
        EXPECT_EQ(result.reason, "the copy would replace the photo itself");
    }
    EXPECT_EQ(Read(photo), bytes);
    // Also shows that neither the refused copies nor the one that replaced a file left a temporary
    // file in either folder.
    EXPECT_EQ(FolderFiles(copies_), std::vector<std::string>{"camera.jpg"});
    EXPECT_EQ(FolderFiles(photos_), std::vector<std::string>{"camera.jpg"});
}

// A writer that fails at one step, as a full disk or a folder without write permission
// makes it fail, or that writes other bytes than it was given.
class FailingWriter : public CopyWriter {
public:
    // In the order of the steps: the temporary file isn't written, is written with other bytes,
    // can't be given its final name, or finds that name taken.
    enum class Fault { Write, Corrupt, Publish, NameTakenMeanwhile };
    explicit FailingWriter(Fault fault) : fault_(fault) {}

    std::optional<std::string> WriteTemporaryFile(const std::string& folder,
                                                  std::string_view bytes) override {
        if (fault_ == Fault::Write) return std::nullopt;
        std::string written(bytes);
        // One byte of the picture data, near the end, changes.
        if (fault_ == Fault::Corrupt) written[written.size() - 100] ^= 0x01;
        return FileSystemWriter().WriteTemporaryFile(folder, written);
    }
    platform::PublishResult PublishFile(const std::string& temporary, const std::string& path,
                                        bool replace) override {
        if (fault_ == Fault::Publish) return platform::PublishResult::Failed;
        // The other file appears after the check for an existing target and before the publishing.
        // So the real PublishFile has to notice it, by the `replace` it is given.
        if (fault_ == Fault::NameTakenMeanwhile) {
            WriteFile(path, "written meanwhile");
        }
        return FileSystemWriter().PublishFile(temporary, path, replace);
    }
    // Removing works under every fault, so that a file left in the folder is due to the copying
    // and not to this writer.
    void RemoveFile(const std::string& path) override { FileSystemWriter().RemoveFile(path); }

private:
    Fault fault_;
};

TEST_F(StripCopyTest, ACopyThatFailsLeavesNoFileBehind) {
    const std::string bytes = InEveryContainer(CanonCameraContent(), Order::LittleEndian, 5000)[0].bytes;
    const std::string photo = Photo("camera.jpg", bytes);
    struct Case {
        FailingWriter::Fault fault;
        StripOutcome outcome;
        // All that may be in the folder afterwards. In the last case that is the other writer's
        // file, not the copy's.
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {FailingWriter::Fault::Write, StripOutcome::Failed, {}},
        {FailingWriter::Fault::Corrupt, StripOutcome::Failed, {}},
        {FailingWriter::Fault::Publish, StripOutcome::Failed, {}},
        {FailingWriter::Fault::NameTakenMeanwhile, StripOutcome::Refused, {"camera.jpg"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.fault));
        for (const StripMode mode : {StripMode::Location, StripMode::AllMetadata}) {
            // Removes what the round before left, above all the file that NameTakenMeanwhile
            // writes: it would make the next copy stop at its first check.
            TestFolder("strip-copies");
            FailingWriter writer(test.fault);
            EXPECT_EQ(WriteStrippedCopy(photo, Copy("camera.jpg"), mode, writer).outcome,
                      test.outcome);
            EXPECT_EQ(FolderFiles(copies_), test.left);
        }
    }
    // Reads what the last round left, so NameTakenMeanwhile has to stay the last case. Its text
    // shows that the other file was not overwritten.
    EXPECT_EQ(Read(Copy("camera.jpg")), "written meanwhile");
    EXPECT_EQ(Read(photo), bytes);
}

TEST_F(StripCopyTest, AFolderThatCannotBeWrittenFailsTheCopy) {
    const std::string photo =
        Photo("camera.jpg", InEveryContainer(CanonCameraContent(), Order::LittleEndian, 500)[0].bytes);
    // A folder that is never created, so the temporary file has no place to go.
    const std::string missing = copies_ + platform::kPathSeparator + "gone";
    const StripResult result = WriteStrippedCopy(
        photo, missing + platform::kPathSeparator + "camera.jpg", StripMode::Location);
    EXPECT_EQ(result.outcome, StripOutcome::Failed);
    // An entry "gone" would be listed here: the missing folder isn't made for the copy.
    EXPECT_TRUE(FolderFiles(copies_).empty());
}

}  // namespace

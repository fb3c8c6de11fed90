// The walk through a JPEG file's segments: which blocks it finds and where it stops.
#include "container/jpeg_segments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/exif_builder.h"
#include "support/jpeg_segment_files.h"
#include "metadata/memory_byte_source.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// Builds JPEG files as byte strings, has ReadJpegSegments walk them through a memory source and
// checks the ranges it reports. The walk hands back offsets and lengths instead of bytes, so each
// test keeps its file string and cuts the found text out of it with BytesOf. The cases cover what
// the walk steps over, where it ends, what it keeps of a file cut short, and the limits on header
// bytes and on listed pieces.
const std::string kSoi = "\xFF\xD8";
// An APP1 segment that is not Exif. The s suffix keeps the NUL behind the identifier and the text
// after it; a plain literal would end there.
const std::string kXmp = JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>"s);

JpegSegments Walk(const std::string& bytes) {
    MemoryByteSource file(bytes);
    return ReadJpegSegments(file);
}

// substr clips a length that runs past the end of the file and throws for an offset beyond it, so
// a wrong offset fails loudly while a too long range at the very end does not show.
std::string BytesOf(const std::string& file, const FileRange& range) {
    return file.substr(static_cast<std::size_t>(range.offset),
                       static_cast<std::size_t>(range.length));
}

TEST(JpegSegments, TheFirstExifSegmentIsTakenWhereverItStandsBeforeTheScan) {
    // A little-endian TIFF header of eight bytes: the byte order, 42 as '*' and a first directory
    // at offset 8.
    const std::string tiff = "II*\0\x08\0\0\0"s;
    struct Case {
        const char* name;
        std::string file;
    };
    // The second Exif segment, "MM", must not replace the first one, and FF E1 inside comment data
    // must be stepped over with that data. A restart marker has no length, so the next marker
    // follows it directly. The stray bytes are exactly as many as allowed; the next test adds one
    // more. The comment's literal is split because the E of Exif would otherwise count as a hex
    // digit of \x10.
    const Case cases[] = {
        {"exif first", JpegFileWithSegments({ExifSegment(tiff), kXmp})},
        {"xmp first", JpegFileWithSegments({kXmp, ExifSegment(tiff), ExifSegment("MM")})},
        {"FF E1 in a comment",
         JpegFileWithSegments({JpegSegment(0xFE, "\xFF\xE1\x00\x10" "Exif\0\0MM"s),
                               ExifSegment(tiff)})},
        {"fill bytes and restart markers",
         kSoi + "\xFF\xFF\xFF\xD0"s + JpegSegment(0xE0, "JFIF\0"s) + "\xFF" + ExifSegment(tiff)},
        {"a long run of fill bytes",
         kSoi + JpegSegment(0xE0, "JFIF\0"s) + std::string(100000, '\xFF') + ExifSegment(tiff)},
        {"stray bytes behind a segment",
         kSoi + JpegSegment(0xE0, "JFIF\0"s) + std::string(kMaxStrayBytes, 'x') +
             ExifSegment(tiff)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JpegSegments found = Walk(c.file);
        EXPECT_TRUE(found.hasApp1);
        // The range is dereferenced next, so a file without one has to end the test here.
        ASSERT_TRUE(found.exif);
        EXPECT_EQ(BytesOf(c.file, *found.exif), tiff);
    }
}

TEST(JpegSegments, TheWalkEndsAtTheScanAndAtBytesThatAreNoMarker) {
    const std::string exif = ExifSegment("II*\0"s);
    struct Case {
        const char* name;
        std::string file;
        bool hasApp1;
    };
    // A segment's length counts its own two bytes, so a value of 1 leaves no place to go on from.
    // In the rows that expect false, the Exif segment lies behind the stop and must stay unseen.
    // The two rows that expect true show that the APP1 marker alone sets hasApp1, even where the
    // file ends within the identifier.
    const Case cases[] = {
        {"behind the scan", kSoi + JpegSegment(0xDA, "\x01\x02"s) + exif, false},
        {"behind the end of image", kSoi + "\xFF\xD9"s + exif, false},
        {"behind too many stray bytes", kSoi + std::string(kMaxStrayBytes + 1, '\0') + exif,
         false},
        {"behind a length below two", kSoi + "\xFF\xE0\x00\x01"s + exif, false},
        {"behind FF 00", kSoi + "\xFF\x00"s + exif, false},
        {"behind a second start of image", kSoi + kSoi + exif, false},
        {"an APP1 without the identifier", kSoi + kXmp, true},
        {"an identifier cut short", kSoi + "\xFF\xE1\x00\x10" "Exi"s, true},
        {"no segment at all", kSoi, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JpegSegments found = Walk(c.file);
        EXPECT_FALSE(found.exif);
        // hasApp1 tells a file with no APP1 at all from one whose APP1 holds no Exif, a difference
        // that the empty exif range alone cannot show.
        EXPECT_EQ(found.hasApp1, c.hasApp1);
    }
}

TEST(JpegSegments, AWalkCutShortKeepsWhatItFound) {
    // The file ends inside the segment behind the Exif one, and inside the Exif one itself.
    const std::string tiff = "MM\0*\0\0\0\x08"s;
    const std::string file = kSoi + ExifSegment(tiff) + "\xFF\xE2\x10\x00ICC";
    const JpegSegments found = Walk(file);
    ASSERT_TRUE(found.exif);
    EXPECT_EQ(BytesOf(file, *found.exif), tiff);

    // Ten of the 13 bytes come before the TIFF data: two of marker, two of length and six of
    // identifier. Three bytes of the block are left.
    const std::string cut = kSoi + ExifSegment(tiff).substr(0, 13);
    const JpegSegments cutFound = Walk(cut);
    ASSERT_TRUE(cutFound.exif);
    EXPECT_EQ(BytesOf(cut, *cutFound.exif), "MM\0"s);
}

TEST(JpegSegments, TheWalkIsBoundedByTheHeaderBytesItReadsNotBySegments) {
    const std::string exif = ExifSegment("II");
    // Many small segments, and segments whose data is more than the bound: the data is
    // stepped over unread.
    std::string comments = kSoi;
    // Four header bytes for each comment make 20000, and the Exif segment adds four, so the bound
    // has to stay at 20004 or above for this to pass.
    for (int i = 0; i < 5000; ++i) comments += JpegSegment(0xFE, "x");
    EXPECT_TRUE(Walk(comments + exif).exif);
    std::string large = kSoi;
    // The largest data a segment can hold: 0xFFFD bytes and the two of the length itself give
    // 0xFFFF, the most that a 16-bit length can say.
    const std::string largeComment = JpegSegment(0xFE, std::string(0xFFFD, 'c'));
    while (static_cast<std::int64_t>(large.size()) <= kMostSegmentHeaderBytes) {
        large += largeComment;
    }
    EXPECT_TRUE(Walk(large + exif).exif);

    // The Exif marker and its length are the last header bytes the walk may read: fill bytes,
    // FF E1 and the two length bytes.
    const auto fill = [](std::int64_t count) {
        return std::string(static_cast<std::size_t>(count), '\xFF');
    };
    // The bound less 4, plus FF E1 and two length bytes, comes to exactly the bound. With one more
    // fill byte the last length byte would be number bound + 1, so the segment is not found.
    EXPECT_TRUE(Walk(kSoi + fill(kMostSegmentHeaderBytes - 4) + exif).exif);
    EXPECT_FALSE(Walk(kSoi + fill(kMostSegmentHeaderBytes - 3) + exif).exif);
}

TEST(JpegSegments, ColourProfilePiecesAreListedInTheOrderOfTheFile) {
    // Eight bytes in three pieces: "abc", "def" and "gh", numbered 1 to 3.
    std::vector<std::string> segments = IccSegments("abcdefgh", 3);
    // The file now holds pieces 3, 2, 1, with the Exif segment put in behind piece 3. The walk
    // must neither sort them nor stop at the segment between them.
    std::swap(segments[0], segments[2]);
    segments.insert(segments.begin() + 1, ExifSegment("II"));
    // APP2 segments of other kinds, and one too short for the numbers, are no pieces.
    segments.push_back(JpegSegment(0xE2, "MPF\0"s));
    segments.push_back(JpegSegment(0xE2, "ICC_PROFILE\0\x01"s));
    const std::string file = JpegFileWithSegments(segments);
    const JpegSegments found = Walk(file);
    ASSERT_EQ(found.iccPieces.size(), 3u);
    EXPECT_EQ(found.iccPieces[0].sequence, 3);
    EXPECT_EQ(found.iccPieces[1].sequence, 2);
    EXPECT_EQ(found.iccPieces[2].sequence, 1);
    for (const IccPiece& piece : found.iccPieces) EXPECT_EQ(piece.count, 3);
    // A piece's data starts behind the identifier and its two number bytes, so that the pieces can
    // be joined as they are.
    EXPECT_EQ(BytesOf(file, found.iccPieces[0].data), "gh");
    EXPECT_EQ(BytesOf(file, found.iccPieces[2].data), "abc");

    // A profile has at most 255 pieces: one more is listed, which no profile can take.
    std::vector<std::string> many(300, JpegSegment(0xE2, "ICC_PROFILE\0\x01\x01p"s));
    // All 300 pieces say they are number 1 of 1. The walk lists such repeats as they come and
    // leaves judging the numbers to its caller.
    EXPECT_EQ(Walk(JpegFileWithSegments(many)).iccPieces.size(), kMostIccPieces + 1);
}

TEST(JpegSegments, XmpExtendedXmpAndPhotoshopResourcesAreListed) {
    const std::string guid(32, 'A');
    // The resource and XMP segments each come twice with different text, which shows that the
    // first one is kept. An extended piece has the 32 characters of the guid, then the full length
    // and its own offset as big-endian 32-bit numbers, here 10 and 5. The literal is split before
    // 12345 because its digits would run on into \x05.
    std::vector<std::string> segments = {
        JpegSegment(0xED, "Photoshop 3.0\0" "8BIM"s),
        JpegSegment(0xED, "Photoshop 3.0\0" "second"s),
        JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/\0first"s),
        JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/\0second"s),
        ExifSegment("II"),
        JpegSegment(0xE1, "http://ns.adobe.com/xmp/extension/\0"s + guid +
                              "\0\0\0\x0A\0\0\0\x05" "12345"s),
        // Too short for the piece's lengths.
        JpegSegment(0xE1, "http://ns.adobe.com/xmp/extension/\0"s + guid + "\0\0"s),
    };
    const std::string file = JpegFileWithSegments(segments);
    const JpegSegments found = Walk(file);
    ASSERT_TRUE(found.xmp && found.photoshopResources);
    EXPECT_EQ(BytesOf(file, *found.xmp), "first");
    EXPECT_EQ(BytesOf(file, *found.photoshopResources), "8BIM");
    ASSERT_EQ(found.extendedXmp.size(), 1u);
    EXPECT_EQ(found.extendedXmp[0].guid, guid);
    EXPECT_EQ(found.extendedXmp[0].fullLength, 10u);
    EXPECT_EQ(found.extendedXmp[0].offset, 5u);
    EXPECT_EQ(BytesOf(file, found.extendedXmp[0].data), "12345");

    // However many pieces a file holds, no more are listed than the largest packet needs.
    const std::vector<std::string> many(
        kMostExtendedXmpPieces + 50,
        JpegSegment(0xE1, "http://ns.adobe.com/xmp/extension/\0"s + guid + std::string(8, '\0') + "x"));
    // Here the list stops at the limit itself, while the colour profile list goes one beyond its
    // own.
    EXPECT_EQ(Walk(JpegFileWithSegments(many)).extendedXmp.size(), kMostExtendedXmpPieces);
}

}  // namespace

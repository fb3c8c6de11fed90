// Which container a file is read as, told by its first bytes alone.
#include "container/container_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "support/container_files.h"
#include "support/exif_builder.h"
#include "metadata/memory_byte_source.h"

namespace {

using namespace std::string_literals;

// The bytes are all that is passed on, so neither a file name nor an extension can sway the
// result.
ContainerKind KindOf(const std::string& bytes) {
    MemoryByteSource file(bytes);
    return RecogniseContainer(file);
}

// Builds a file type box: the major brand, four bytes of minor version, then the compatible brands
// one after another. The filler lets the file go on behind the box.
std::string FileType(const std::string& major, const std::string& compatible) {
    return fixture::Box("ftyp", major + "\0\0\0\0"s + compatible) + fixture::Filler(64);
}

TEST(RecogniseContainer, TellsEachContainerByItsFirstBytes) {
    // What is not recognised, even an empty file, falls to Jpeg. The cut HEIF announces 18 hex, 24
    // bytes, but has 12, and its major brand is enough; its literal is split because the f of
    // "ftyp" would join the hex escape. A crx brand wins over a compatible heic. A brand counts
    // only inside the box: in the last case the box ends after 16 bytes, and the "heic" behind it
    // is ignored. BigTIFF differs from TIFF in one byte, + for *, and the spoilt PNG in the last
    // of its eight signature bytes.
    const struct {
        const char* name;
        std::string bytes;
        ContainerKind kind;
    } cases[] = {
        {"TIFF, little-endian", "II*\0"s + std::string(12, '\0'), ContainerKind::Tiff},
        {"TIFF, big-endian", "MM\0*"s + std::string(12, '\0'), ContainerKind::Tiff},
        {"ORF", "IIRO\x08\0\0\0"s, ContainerKind::Tiff},
        {"ORF, other kind", "IIRS\x08\0\0\0"s, ContainerKind::Tiff},
        {"ORF, big-endian", "MMOR\0\0\0\x08"s, ContainerKind::Tiff},
        {"RW2", "IIU\0\x18\0\0\0"s, ContainerKind::Tiff},
        {"TIFF header alone", "II*\0"s, ContainerKind::Tiff},
        {"PNG", fixture::PngFile(""), ContainerKind::Png},
        {"WebP", fixture::WebpFile(""), ContainerKind::Webp},
        {"HEIC", FileType("heic", "mif1heic"), ContainerKind::Heif},
        {"AVIF", FileType("avif", "mif1miaf"), ContainerKind::Heif},
        {"HEIF by a compatible brand", FileType("isom", "msf1"), ContainerKind::Heif},
        {"HEIF cut inside its file type box",
         "\0\0\0\x18"
         "ftypheix"s,
         ContainerKind::Heif},
        {"HEIF with a 64-bit box size", fixture::LargeSizeBox("ftyp", "heic\0\0\0\0"s),
         ContainerKind::Heif},
        {"CR3", FileType("crx ", "crx isom"), ContainerKind::Cr3},
        {"CR3 before HEIF brands", FileType("crx ", "heic"), ContainerKind::Cr3},
        {"JPEG", fixture::ExifBuilder().Jpeg(), ContainerKind::Jpeg},
        {"empty", "", ContainerKind::Jpeg},
        {"TIFF cut inside its magic", "II*"s, ContainerKind::Jpeg},
        {"BigTIFF", "II+\0"s + std::string(12, '\0'), ContainerKind::Jpeg},
        {"MP4 video", FileType("isom", "isomavc1mp41"), ContainerKind::Jpeg},
        {"WAVE sound", "RIFF\x24\0\0\0WAVEfmt "s, ContainerKind::Jpeg},
        {"PNG signature spoilt", "\x89PNG\r\n\x1A\x0B"s + std::string(8, '\0'),
         ContainerKind::Jpeg},
        {"brand beyond the file type box", fixture::Box("ftyp", "isom\0\0\0\0"s) + "heic"s,
         ContainerKind::Jpeg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KindOf(c.bytes), c.kind);
    }
}

// The kinds are listed by hand, so a new one needs its own line here to be checked.
TEST(ContainerName, NamesEveryKind) {
    EXPECT_EQ(ContainerName(ContainerKind::Jpeg), "jpeg");
    EXPECT_EQ(ContainerName(ContainerKind::Tiff), "tiff");
    EXPECT_EQ(ContainerName(ContainerKind::Heif), "heif");
    EXPECT_EQ(ContainerName(ContainerKind::Cr3), "cr3");
    EXPECT_EQ(ContainerName(ContainerKind::Png), "png");
    EXPECT_EQ(ContainerName(ContainerKind::Webp), "webp");
}

}  // namespace

// Which container a file is read as, told by its first bytes alone.
#include "container/container_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "support/container_files.h"
#include "support/exif_builder.h"
#include "metadata/memory_byte_source.h"

namespace {

using namespace std::string_literals;

ContainerKind KindOf(const std::string& bytes) {
    MemoryByteSource file(bytes);
    return RecogniseContainer(file);
}

std::string FileType(const std::string& major, const std::string& compatible) {
    return fixture::Box("ftyp", major + "\0\0\0\0"s + compatible) + fixture::Filler(64);
}

TEST(RecogniseContainer, TellsEachContainerByItsFirstBytes) {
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
        {"RW2", "IIU\0\x18\0\0\0"s, ContainerKind::Rw2},
        {"BigTIFF", "II+\0\x08\0\0\0"s, ContainerKind::BigTiff},
        {"BigTIFF, big-endian", "MM\0+\0\x08\0\0"s, ContainerKind::BigTiff},
        {"JPEG XR", "II\xBC\x01\x08\0\0\0"s, ContainerKind::Jxr},
        {"RAF", fixture::RafFile(""), ContainerKind::Raf},
        {"MRW", fixture::MrwFile(""), ContainerKind::Mrw},
        {"X3F", fixture::X3fFile({}), ContainerKind::X3f},
        {"PSD", fixture::PsdFile(""), ContainerKind::Psd},
        {"JPEG XL", fixture::JxlFile(""), ContainerKind::Jxl},
        {"JPEG XL code stream", "\xFF\x0A\xFA\x7F"s, ContainerKind::Jxl},
        {"JPEG 2000", fixture::Jp2File(""), ContainerKind::Jp2},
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
        {"RAF cut inside its mark", "FUJIFILMCCD-RAW"s, ContainerKind::Jpeg},
        {"JPEG 2000 signature spoilt", "\0\0\0\x0CjP  \r\n\x87\x0B"s, ContainerKind::Jpeg},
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

TEST(ContainerName, NamesEveryKind) {
    EXPECT_EQ(ContainerName(ContainerKind::Jpeg), "jpeg");
    EXPECT_EQ(ContainerName(ContainerKind::Tiff), "tiff");
    EXPECT_EQ(ContainerName(ContainerKind::Heif), "heif");
    EXPECT_EQ(ContainerName(ContainerKind::Cr3), "cr3");
    EXPECT_EQ(ContainerName(ContainerKind::Png), "png");
    EXPECT_EQ(ContainerName(ContainerKind::Webp), "webp");
    EXPECT_EQ(ContainerName(ContainerKind::BigTiff), "bigtiff");
    EXPECT_EQ(ContainerName(ContainerKind::Rw2), "rw2");
    EXPECT_EQ(ContainerName(ContainerKind::Jxr), "jxr");
    EXPECT_EQ(ContainerName(ContainerKind::Jxl), "jxl");
    EXPECT_EQ(ContainerName(ContainerKind::Jp2), "jp2");
    EXPECT_EQ(ContainerName(ContainerKind::Raf), "raf");
    EXPECT_EQ(ContainerName(ContainerKind::Mrw), "mrw");
    EXPECT_EQ(ContainerName(ContainerKind::X3f), "x3f");
    EXPECT_EQ(ContainerName(ContainerKind::Psd), "psd");
}

}  // namespace

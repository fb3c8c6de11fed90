// Writes crafted files that once cost seconds or gigabytes, for bench/crafted.sh to measure
// what reading each costs now: long and sparse TIFF values, HEIF extents that repeat, long
// directory chains, long chunk and box lists, and JPEG framing at the edges of read windows.
// Large files are sparse where the file system allows it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/container_files.h"
#include "support/exif_builder.h"

namespace {

using namespace fixture;
using namespace std::string_literals;

std::string Number(std::uint64_t number, int width, bool bigEndian) {
    std::string bytes;
    for (int i = 0; i < width; ++i) {
        const int shift = 8 * (bigEndian ? width - 1 - i : i);
        bytes.push_back(static_cast<char>(number >> shift));
    }
    return bytes;
}

std::string Le(std::uint64_t number, int width) { return Number(number, width, false); }

std::string Entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t field) {
    return Le(tag, 2) + Le(type, 2) + Le(count, 4) + Le(field, 4);
}

// `head` at the start of a file of `size` bytes whose rest reads as zeros.
void WriteSparse(const std::string& path, const std::string& head, std::uint64_t size) {
    WriteFile(path, head);
    std::filesystem::resize_file(FsPath(path), size);
}

// A TIFF of 16 MiB whose one directory has 65,535 entries of the tag `tagOf(i)`, each value
// spanning the whole file.
void WriteManyEntries(const std::string& path, const std::function<std::uint16_t(int)>& tagOf) {
    constexpr std::uint32_t kSize = 16u << 20;
    std::string tiff = "II*\0\x08\0\0\0"s + Le(65535, 2);
    for (int i = 0; i < 65535; ++i) tiff += Entry(tagOf(i), 7, kSize, 0);
    WriteSparse(path, tiff + Le(0, 4), kSize);
}

// A sparse TIFF of 5 GB with three values of almost 2 GiB, one of them the Model.
void WriteGigabyteValues(const std::string& path) {
    std::string tiff = "II*\0\x08\0\0\0"s + Le(3, 2);
    tiff += Entry(0x0110, 7, 0x7FFFFFF0, 0x40000000);
    tiff += Entry(0x02BC, 1, 0x7FFFFFF0, 0x10000000);
    tiff += Entry(0x8773, 7, 0x7FFFFFF0, 0x70000000);
    WriteSparse(path, tiff + Le(0, 4), 5'000'000'000);
}

// 2,000,000 directories behind one another: chained empty ones, or Exif directories each
// pointing at the next.
void WriteLongChain(const std::string& path, bool throughExifPointers) {
    std::string tiff = "II*\0\x08\0\0\0"s;
    tiff.reserve(40'000'000);
    for (int i = 0; i < 2'000'000; ++i) {
        if (throughExifPointers) {
            const auto next = static_cast<std::uint32_t>(tiff.size() + 18);
            tiff += Le(1, 2) + Entry(0x8769, 4, 1, i + 1 < 2'000'000 ? next : 0) + Le(0, 4);
        } else {
            const auto next = static_cast<std::uint32_t>(tiff.size() + 6);
            tiff += Le(0, 2) + Le(i + 1 < 2'000'000 ? next : 0, 4);
        }
    }
    WriteFile(path, tiff);
}

// A HEIF file of about 2 MB whose Exif item lists the same 2 MiB `extents` times.
void WriteRepeatedExtents(const std::string& path, int extents) {
    ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    const std::string item = HeifExifItem(exif.Tiff()) + std::string(2u << 20, 'x');
    WriteFile(path, HeifFileRepeatingExtent(item, extents));
}

// A PNG file: its header chunk, `before`, a picture, then `behind`.
std::string Png(const std::string& before, const std::string& behind) {
    return "\x89PNG\r\n\x1A\n"s + PngChunk("IHDR", std::string(13, '\0')) + before +
           PngChunk("IDAT", Filler(1000)) + behind;
}

std::string SmallTiff() {
    ExifBuilder exif;
    exif.Add(exif.First(), 0x010F, Ascii("Maker"));
    exif.Add(exif.First(), 0x0110, Ascii("Model"));
    return exif.Tiff();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-crafted-files FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(FsPath(folder));
    const auto at = [&folder](const std::string& name) { return folder + "/" + name; };

    WriteManyEntries(at("tiff-65535-unused-values.tif"), [](int i) { return 0xF000 + i % 0x0FFF; });
    WriteManyEntries(at("tiff-65535-make-values.tif"), [](int) { return 0x010F; });
    WriteGigabyteValues(at("tiff-5gb-sparse-values.tif"));
    WriteLongChain(at("tiff-2m-chained-directories.tif"), false);
    WriteLongChain(at("tiff-2m-exif-pointers.tif"), true);
    WriteRepeatedExtents(at("heif-same-extent-1024-times.heic"), 1024);
    WriteRepeatedExtents(at("heif-same-extent-200-times.heic"), 200);

    HeifLayout manyItems;
    manyItems.otherItems = 5000;
    WriteFile(at("heif-5000-items.heic"), HeifFile(HeifExifItem(SmallTiff()), manyItems));
    HeifLayout mostItems;
    mostItems.ilocVersion = 2;
    mostItems.otherItems = 65'000;
    WriteFile(at("heif-65000-items.heic"), HeifFile(HeifExifItem(SmallTiff()), mostItems));
    std::string boxes = Box("ftyp", "heic\0\0\0\0mif1heic"s);
    for (int i = 0; i < 1'100'000; ++i) boxes += Box("free", "");
    WriteFile(at("heif-1m-boxes.heic"), boxes);

    std::string texts;
    for (int i = 0; i < 100'000; ++i) texts += PngChunk("tEXt", "k\0v"s);
    WriteFile(at("png-100000-chunks-before-exif.png"), Png(texts + PngChunk("eXIf", SmallTiff()), PngChunk("IEND", "")));
    WriteFile(at("png-exif-70kb-behind-picture.png"),
              Png("", PngChunk("iTXt", std::string(70'000, 't')) + PngChunk("eXIf", SmallTiff()) +
                          PngChunk("IEND", "")));
    std::string candidates;
    for (int i = 0; i < 87'000; ++i) candidates += PngChunk("eXIf", "");
    WriteFile(at("png-87000-candidates-behind-picture.png"), Png("", candidates + "end"));
    WriteSparse(at("png-5gb-sparse-chunks.png"), "\x89PNG\r\n\x1A\n"s, 5'000'000'000);

    std::string frames;
    for (int i = 0; i < 87'000; ++i) frames += RiffChunk("EXIF", "");
    WriteFile(at("webp-87000-candidates-behind-frames.webp"),
              WebpFileWithChunks({RiffChunk("VP8X", "\x02"s + std::string(9, '\0')),
                                  RiffChunk("ANMF", Filler(1000)), frames + "end"}));

    // A JPEG without EXIF data: its picture bytes dense, an FF 00 pair among each 256 as in
    // compressed data, or a sparse file of zeros.
    std::string picture = Filler(78'000'000);
    for (std::size_t i = 0; i + 1 < picture.size(); i += 256) picture.replace(i, 2, "\xFF\0"s);
    WriteFile(at("jpeg-78mb-without-exif.jpg"), "\xFF\xD8"s + picture);
    WriteSparse(at("jpeg-5gb-sparse-without-exif.jpg"), "\xFF\xD8"s, 5'000'000'000);

    for (const std::size_t app1 : {4085u, 4088u, 4091u, 69'624u}) {
        WriteFile(at("jpeg-app1-at-" + std::to_string(app1) + ".jpg"), JpegWithExifAt(app1, SmallTiff()));
    }
    return 0;
}

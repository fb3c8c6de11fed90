// The extensions of the photo files the program reads.
#include "common/supported_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joining the list into one text lets a single comparison catch a missing, doubled, reordered or
// capitalised extension.
TEST(SupportedFiles, ListsEveryExtensionOnceInLowerCase) {
    const std::string expected =
        ".jpg .jpeg .jpe .tif .tiff .dng .cr2 .cr3 .nef .arw .orf .rw2 .pef .srw .heic .heif "
        ".avif .png .webp";
    std::string listed;
    for (const std::string_view extension : SupportedExtensions()) {
        if (!listed.empty()) listed += ' ';
        listed += extension;
    }
    EXPECT_EQ(listed, expected);
}

// The text from the last dot decides, dot included: ".jpg" alone counts, "jpg" does not, and
// "photo.jpg.txt" is judged by ".txt". The match must be whole, so ".jpgx" fails. In
// "/fotos.jpg/readme" the dot belongs to a folder and must not count for the file.
TEST(SupportedFiles, TellsANameByItsExtensionWhateverItsLetterCase) {
    const struct {
        const char* name;
        bool supported;
    } cases[] = {
        {"IMG_0001.JPG", true},      {"photo.jpeg", true},     {"scan.Tif", true},
        {"IMG_1234.CR3", true},      {"DSC_0001.nef", true},   {"P1000001.RW2", true},
        {"IMG_5678.HEIC", true},     {"picture.avif", true},   {"shot.WebP", true},
        {"C:\\Fotos\\urlaub.png", true}, {"/home/me/a.b/c.dng", true}, {".jpg", true},
        {"notes.txt", false},        {"photo.jpg.txt", false}, {"archive.jpgx", false},
        {"jpg", false},              {"", false},              {"movie.mp4", false},
        {"/fotos.jpg/readme", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HasSupportedExtension(c.name), c.supported);
    }
}

}  // namespace

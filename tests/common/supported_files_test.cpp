// The extensions of the photo files the program reads.
#include "common/supported_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The extensions are joined into one text, so a single comparison catches one that is missing,
// doubled, in upper case or out of place. The order counts too: an extension added to the program
// must be added here at the same position.
TEST(SupportedFiles, ListsEveryExtensionOnceInLowerCase) {
    const std::string expected =
        ".jpg .jpeg .jpe .tif .tiff .dng .cr2 .cr3 .nef .arw .orf .rw2 .pef .srw .heic .heif "
        ".avif .png .webp .raf .mrw .x3f .psd .jxl .jp2 .jxr .wdp .rwl .nrw .srf .sr2 .3fr .erf "
        ".mef .mos .iiq .kdc .dcr";
    std::string listed;
    for (const std::string_view extension : SupportedExtensions()) {
        if (!listed.empty()) listed += ' ';
        listed += extension;
    }
    EXPECT_EQ(listed, expected);
}

TEST(SupportedFiles, TellsANameByItsExtensionWhateverItsLetterCase) {
    // The refused names mark the limits. Only the last extension counts, so "photo.jpg.txt" fails,
    // and it must match as a whole, so ".jpgx" and ".jp2x" fail. A dot in a folder's name does not
    // count, as in "/fotos.jpg/readme". A name that is nothing but ".jpg" passes, while "jpg"
    // without the dot does not.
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
        {"DSCF0001.RAF", true},      {"PICT0001.MRW", true},   {"SDIM0001.X3F", true},
        {"poster.psd", true},        {"photo.jxl", true},      {"scan.jp2", true},
        {"photo.jxr", true},         {"photo.wdp", true},      {"L1000001.RWL", true},
        {"DSCN0001.NRW", true},      {"DSC00001.SRF", true},   {"DSC00001.SR2", true},
        {"B0000001.3FR", true},      {"_DSC0001.ERF", true},   {"IMG_0001.MEF", true},
        {"CF000001.MOS", true},      {"P0000001.IIQ", true},   {"100_0001.KDC", true},
        {"DCP_0001.DCR", true},      {"photo.jp2x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HasSupportedExtension(c.name), c.supported);
    }
}

}  // namespace

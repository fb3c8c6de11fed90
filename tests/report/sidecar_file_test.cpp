#include "report/sidecar_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

using platform::EntryKind;

// A walk's listing serves the photos of its folder while a run lives, and the folder is not
// listed again: kept for a folder that is not there at all, it still gives the sidecars.
TEST(KeepFolderSidecars, ServeTheFoldersPhotosWhileARunLives) {
    const std::string sep(1, platform::kPathSeparator);
    const std::string folder = "kept-sidecars" + sep + "not-there" + sep;
    const std::vector<platform::FolderEntry> entries = {
        {"IMG_1.XMP", EntryKind::File},      {"IMG_2.xmp", EntryKind::Folder},
        {"IMG_3.xmp", EntryKind::File, true}, {"IMG_4.jpg.xmp", EntryKind::File},
        {"IMG_4.xmp", EntryKind::File},      {"IMG_5.txt", EntryKind::File}};
    {
        const SidecarListingCache run;
        KeepFolderSidecars(folder, entries);
        EXPECT_EQ(FindSidecar(folder + "img_1.jpg"), folder + "IMG_1.XMP");
        EXPECT_EQ(FindSidecar(folder + "IMG_2.jpg"), std::nullopt);  // a folder
        EXPECT_EQ(FindSidecar(folder + "IMG_3.jpg"), std::nullopt);  // concealed
        EXPECT_EQ(FindSidecar(folder + "IMG_4.jpg"), folder + "IMG_4.jpg.xmp");
        EXPECT_EQ(FindSidecar(folder + "IMG_5.jpg"), std::nullopt);
    }
    // Without a run nothing is kept, and the folder is listed: it is not there.
    KeepFolderSidecars(folder, entries);
    EXPECT_EQ(FindSidecar(folder + "img_1.jpg"), std::nullopt);
}

}  // namespace

// The JPEG pictures that containers keep outside their EXIF blocks.
#include "container/container_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/container_files.h"
#include "support/exif_builder.h"
#include "support/memory_byte_source.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// The bytes of each picture found.
std::vector<std::string> Pictures(const std::string& bytes, ContainerKind kind) {
    MemoryByteSource file(bytes);
    std::vector<std::string> pictures;
    for (const FileRange& picture : FindContainerPictures(file, kind)) {
        pictures.push_back(bytes.substr(static_cast<std::size_t>(picture.offset),
                                        static_cast<std::size_t>(picture.length)));
    }
    return pictures;
}

using List = std::vector<std::string>;

TEST(FindContainerPictures, GivesEachContainersJpegPictures) {
    const std::string thumbnail = SmallJpegPicture();
    const std::string preview = JpegPicture(64, 48, [](int x, int) { return Rgb{x, 0, 0}; });
    const std::string jpeg = JpegWithExif(ExifBuilder().Tiff());
    EXPECT_EQ(Pictures(Cr3File({}, 256, thumbnail, preview), ContainerKind::Cr3),
              (List{thumbnail, preview}));
    EXPECT_EQ(Pictures(Cr3File({}, 256, thumbnail), ContainerKind::Cr3), (List{thumbnail}));
    EXPECT_EQ(Pictures(RafFile(jpeg), ContainerKind::Raf), (List{jpeg}));
    EXPECT_EQ(Pictures(X3fFile({thumbnail, jpeg}), ContainerKind::X3f), (List{thumbnail, jpeg}));
    EXPECT_EQ(Pictures(PsdFile("", thumbnail), ContainerKind::Psd), (List{thumbnail}));
    EXPECT_EQ(Pictures(PsdFile(""), ContainerKind::Psd), List{});
    // Containers whose pictures the walk finds in their directories have none of their own.
    EXPECT_EQ(Pictures(JpegWithExif(ExifBuilder().Tiff()), ContainerKind::Jpeg), List{});
    EXPECT_EQ(Pictures(HeifFile(""), ContainerKind::Heif), List{});
}

TEST(FindContainerPictures, ABrokenRoadLosesOnlyItsPicture) {
    const std::string thumbnail = SmallJpegPicture();
    const std::string preview = JpegPicture(64, 48, [](int, int y) { return Rgb{0, y, 0}; });
    std::string cr3 = Cr3File({}, 256, thumbnail, preview);
    // The PRVW box larger than its uuid box: the THMB box's picture stays.
    const std::size_t prvw = cr3.find("PRVW") - 4;
    cr3[prvw] = '\x7F';
    EXPECT_EQ(Pictures(cr3, ContainerKind::Cr3), (List{thumbnail}));
    // An RAF picture beyond the file and a cut X3F are read as having none.
    std::string raf = RafFile(thumbnail);
    raf[84] = '\x7F';
    EXPECT_EQ(Pictures(raf, ContainerKind::Raf), List{});
    const std::string x3f = X3fFile({thumbnail});
    EXPECT_EQ(Pictures(x3f.substr(0, x3f.size() - 1), ContainerKind::X3f), List{});
}

}  // namespace

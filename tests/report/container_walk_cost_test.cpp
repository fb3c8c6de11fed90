// What reading a file of each container costs: the same for 1 GiB as for a small file.
#include "report/container_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "support/camera_content.h"
#include "support/container_files.h"
#include "support/exif_builder.h"
#include "support/huge_byte_source.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

// 1,073,741,824 bytes, which still fits the 32-bit sizes and positions written below.
constexpr std::int64_t kSize = std::int64_t{1} << 30;

std::string BigEndian32(std::uint64_t number) {
    std::string bytes;
    // Takes the low 32 bits from the top byte down: 0x01020304 gives 01 02 03 04.
    for (int i = 3; i >= 0; --i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    return bytes;
}

std::string LittleEndian32(std::uint64_t number) {
    std::string bytes = BigEndian32(number);
    return std::string(bytes.rbegin(), bytes.rend());
}

// A box begins with its four-byte size, right before the type name. The type has to occur in the
// file, and its first occurrence counts.
std::size_t BoxAt(const std::string& file, const std::string& type) { return file.find(type) - 4; }

// Each source claims 1 GiB but is given only a short head and, where needed, a tail, so every size
// or position that spans the gap has to be written anew.
TEST(WalkContainer, TheCostOfAFileOfAnyContainerDoesNotDependOnItsSize) {
    LangTable.clear();
    const CameraContent content = CanonCameraContent();
    const std::string tiff = CameraTiff(content, Order::LittleEndian);
    const std::string jpeg = JpegWithExif(tiff);
    const std::string thumbnail = SmallJpegPicture();

    // X3F: the sections at the start, the directory at the end of the file.
    const std::string x3f = X3fFile({jpeg}, 0);
    const std::size_t directory = x3f.rfind("SECd");
    // The last four bytes of an X3F file tell where its directory starts. They are replaced, and
    // the tail keeps its length: a tail of 100 bytes would put the directory at 1 GiB minus 100.
    const std::string x3fTail =
        x3f.substr(directory, x3f.size() - 4 - directory) +
        LittleEndian32(static_cast<std::uint64_t>(kSize) - (x3f.size() - directory));
    // JPEG XL: the code stream box runs up to the Exif box at the end.
    const std::string jxl = JxlFile(tiff, false, 0);
    const std::size_t codeStream = BoxAt(jxl, "jxlc");
    const std::string jxlTail = jxl.substr(codeStream + 8);
    const std::string jxlHead =
        jxl.substr(0, codeStream) +
        BigEndian32(static_cast<std::uint64_t>(kSize) - codeStream - jxlTail.size()) + "jxlc";
    // JPEG 2000 and CR3: the last box runs to the end of the file.
    const std::string jp2 = Jp2File(tiff, 0);
    // A box size of 0 means "up to the end of the file", so no length has to be worked out.
    const std::string jp2Head = jp2.substr(0, BoxAt(jp2, "jp2c")) + "\0\0\0\0jp2c"s;
    const std::string cr3 = Cr3File({Box("CMT1", DirectoryTiff(content.first, Order::LittleEndian))},
                                    0, thumbnail, jpeg);
    const std::string cr3Head = cr3.substr(0, BoxAt(cr3, "mdat")) + "\0\0\0\0mdat"s;

    const struct {
        const char* name;
        std::string head;
        std::string tail;
        ContainerKind kind;
    } cases[] = {
        {"BigTIFF", CameraTiff(content, Order::BigEndian, true), "", ContainerKind::BigTiff},
        {"RW2", Rw2File(content, 0), "", ContainerKind::Rw2},
        {"JPEG XR", RawFile(tiff, "II\xBC\x01"s), "", ContainerKind::Jxr},
        {"RAF", RafFile(jpeg, 0), "", ContainerKind::Raf},
        {"MRW", MrwFile(tiff, 0), "", ContainerKind::Mrw},
        {"X3F", x3f.substr(0, directory), x3fTail, ContainerKind::X3f},
        {"PSD", PsdFile(tiff, thumbnail, 0), "", ContainerKind::Psd},
        {"JPEG XL", jxlHead, jxlTail, ContainerKind::Jxl},
        {"JPEG 2000", jp2Head, "", ContainerKind::Jp2},
        {"CR3 with its previews", cr3Head, "", ContainerKind::Cr3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // WalkContainer writes into the global record; a "Canon" left from the case before would
        // hide a walk that found nothing.
        ClearPictureInfo();
        HugeByteSource file(c.head, kSize, c.tail);
        EXPECT_EQ(WalkContainer(file, c.kind), ContainerWalk::Walked);
        EXPECT_EQ(PicInfo.Make, "Canon");
        // 32 KiB is one part in 32,768 of the file. The check of the make above shows that the
        // count is not low because the walk gave up early.
        EXPECT_LE(file.bytesRead, 32 * 1024);
    }
}

}  // namespace

/*
 * Checks reading a stretch of a file, or the whole of it, into a string. A request succeeds
 * completely or gives nullopt, never a shortened result, and kMostPictureBytes limits how much is
 * handed over.
 */
#include "app/preview/picture_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "support/exif_builder.h"

namespace {

TEST(PictureBytes, AreReadOnlyWhenTheyLieWhollyInsideTheFile) {
    const std::string folder = fixture::TestFolder("picture-bytes");
    const std::string path = folder + "\\photo.jpg";
    fixture::WriteFile(path, "0123456789");
    // Position plus length would overflow 64 bits, so the range has to be checked without forming
    // that sum.
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    // The file has 10 bytes: 6 + 4 = 10 just fits, while 7 + 4 = 11 is refused.
    const struct {
        const char* name;
        std::int64_t position;
        std::int64_t length;
        std::optional<std::string> bytes;
    } cases[] = {
        {"inside", 2, 3, "234"},
        {"up to the end", 6, 4, "6789"},
        {"the whole file", 0, 10, "0123456789"},
        {"one byte past the end", 7, 4, std::nullopt},
        {"behind the end", 10, 1, std::nullopt},
        {"longer than the file", 0, 11, std::nullopt},
        {"no bytes", 3, 0, std::nullopt},
        {"negative position", -1, 2, std::nullopt},
        {"negative length", 2, -1, std::nullopt},
        {"a sum that overflows", kHuge, kHuge, std::nullopt},
        {"more than the decoders get", 0, kMostPictureBytes + 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadPictureBytes(path, c.position, c.length), c.bytes);
    }
    EXPECT_EQ(ReadPictureFile(path), "0123456789");
    EXPECT_EQ(ReadPictureBytes(folder + "\\missing.jpg", 0, 1), std::nullopt);
    EXPECT_EQ(ReadPictureFile(folder + "\\missing.jpg"), std::nullopt);
    // A folder's path is refused like a missing file.
    EXPECT_EQ(ReadPictureFile(folder), std::nullopt);
}

// The limit itself is still allowed; one byte more is not.
TEST(PictureBytes, AFileOfMoreThanTheLimitIsNotHandedOver) {
    const std::string folder = fixture::TestFolder("picture-bytes-large");
    const std::string largest(static_cast<std::size_t>(kMostPictureBytes), 'x');
    fixture::WriteFile(folder + "\\largest.jpg", largest);
    fixture::WriteFile(folder + "\\larger.jpg", largest + "x");
    EXPECT_EQ(ReadPictureFile(folder + "\\largest.jpg")->size(), largest.size());
    EXPECT_EQ(ReadPictureFile(folder + "\\larger.jpg"), std::nullopt);
    // A thumbnail within the limit still comes from a file above it.
    EXPECT_EQ(ReadPictureBytes(folder + "\\larger.jpg", kMostPictureBytes - 1, 2), "xx");
}

}  // namespace

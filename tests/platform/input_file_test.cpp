/*
 * Checks reading from files by offset and as a whole. InputFile is opened on a path, asked whether
 * it is open, and then read at offsets, with failure shown by empty optionals. ReadWholeFile
 * instead fills a string given by the caller and returns whether it succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "support/exif_builder.h"

namespace {

const std::string kSep(1, platform::kPathSeparator);
// Each digit equals its own offset, so a wrong position shows directly in the bytes read.
const std::string kContent = "0123456789";

class InputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fixture::TestFolder("platform-input");
        file_ = folder_ + kSep + "photo.jpg";
        fixture::WriteFile(file_, kContent);
    }

    std::string folder_;
    std::string file_;
};

TEST_F(InputFileTest, ReadsAtOffsets) {
    platform::InputFile file(file_);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), kContent.size());
    // Reading at or past the end succeeds with zero bytes. The offset 0x100000000 would become 0
    // if cut to 32 bits and would then wrongly give "0123".
    const struct {
        std::uint64_t offset;
        std::size_t count;
        std::string bytes;
    } cases[] = {
        {0, 10, "0123456789"},
        {3, 4, "3456"},
        {8, 5, "89"},  // short at the end
        {10, 4, ""},   // at the end
        {100, 4, ""},  // past the end
        {0x100000000, 4, ""},
        {2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", count " << c.count);
        std::string buffer(c.count, '\0');
        const auto read = file.ReadAt(c.offset, buffer.data(), c.count);
        ASSERT_TRUE(read);
        // Only the first *read characters are compared; for offset 8 and count 5 that is two, and
        // the rest of the buffer is still filler.
        EXPECT_EQ(buffer.substr(0, *read), c.bytes);
    }
}

TEST_F(InputFileTest, OnlyRegularFilesOpen) {
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    // A folder, a missing file and a device must all leave the object closed, with size and reads
    // giving empty optionals instead of zero.
    for (const std::string& path : {folder_, folder_ + kSep + "missing.jpg", device}) {
        SCOPED_TRACE(path);
        platform::InputFile file(path);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.Size());
        char byte;
        EXPECT_FALSE(file.ReadAt(0, &byte, 1));
    }
}

TEST_F(InputFileTest, OpensNameOutsideTheAnsiCodePage) {
    const std::string name = folder_ + kSep + "\u65E5\u672C.jpg";
    std::ofstream(fixture::FsPath(name)) << kContent;
    platform::InputFile file(name);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), kContent.size());
}

TEST_F(InputFileTest, ReadsBeyondFourGibibytes) {
    // A sparse file: one byte written past 4 GiB.
    constexpr std::uint64_t kFar = 0x100000005;
    {
        // The inner block closes the stream, and so flushes it, before the file is opened for
        // reading. Truncating first removes the ten digits, so the gap before the last byte reads
        // as zeros.
        std::ofstream out(std::filesystem::path(file_), std::ios::binary | std::ios::trunc);
        out.seekp(static_cast<std::streamoff>(kFar));
        out << 'X';
        ASSERT_TRUE(out);
    }
    platform::InputFile file(file_);
    ASSERT_TRUE(file.IsOpen());
    // The byte written at offset kFar is the last one, hence one more than the offset.
    EXPECT_EQ(file.Size(), kFar + 1);
    char bytes[4] = {};
    // Four bytes are asked for but two remain: the last zero of the gap and the X.
    EXPECT_EQ(file.ReadAt(kFar - 1, bytes, 4), 2u);
    EXPECT_EQ(std::string(bytes, 2), std::string("\0X", 2));
}

TEST_F(InputFileTest, ReadWholeFile) {
    std::string large;
    // Running numbers make the content change all along, so a lost, repeated or swapped block
    // would show.
    for (int i = 0; large.size() < 3'000'000; ++i) large += std::to_string(i);
    const std::string largeFile = folder_ + kSep + "large.jpg";
    fixture::WriteFile(largeFile, large);
    const std::string emptyFile = folder_ + kSep + "empty.jpg";
    fixture::WriteFile(emptyFile, "");

    const struct {
        std::string path;
        bool read;
        std::string bytes;
    } cases[] = {
        {file_, true, kContent},
        {largeFile, true, large},
        {emptyFile, true, ""},
        {folder_ + kSep + "missing.jpg", false, ""},
        {folder_, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The old content must go in every case: replaced on success, cleared on failure.
        std::string bytes = "left over";
        EXPECT_EQ(platform::ReadWholeFile(c.path, bytes), c.read);
        EXPECT_EQ(bytes, c.bytes);
    }
}

}  // namespace

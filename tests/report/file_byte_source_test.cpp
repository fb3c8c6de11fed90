#include "report/file_byte_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "support/container_files.h"
#include "support/exif_builder.h"

namespace {

// Whatever was held and whatever the window holds, every read gives the file's own bytes:
// reads inside the held range, across its edges, across the windows' edges and far behind.
TEST(FileByteSource, EveryReadGivesTheFilesBytesAroundHeldRangesAndWindows) {
    const std::string folder = fixture::TestFolder("file-byte-source");
    const std::string bytes = fixture::Filler(300'000);
    const std::string path = folder + platform::kPathSeparator + "bytes.bin";
    fixture::WriteFile(path, bytes);
    platform::InputFile file(path);
    ASSERT_TRUE(file.IsOpen());
    const auto size = static_cast<std::int64_t>(bytes.size());

    const struct { std::int64_t offset, length; } holds[] = {
        {0, 0}, {10, 100}, {3000, 30'000}, {5000, 200'000}, {299'000, 5000}, {-4, 10}};
    const struct { std::int64_t offset, length; } reads[] = {
        {0, 2},         {4090, 12},      {3000, 4},     {2990, 20},    {32'990, 20},
        {33'000, 8},    {5000, 65'536},  {5000, 65'537}, {70'530, 12}, {69'620, 12},
        {120'000, 100'000}, {299'990, 10}, {12, 50},    {0, size},
    };
    for (const auto& hold : holds) {
        FileByteSource source(file, size);
        source.Hold(hold.offset, hold.length);
        for (const auto& read : reads) {
            SCOPED_TRACE(testing::Message() << "held " << hold.offset << "+" << hold.length
                                            << ", read " << read.offset << "+" << read.length);
            const std::string_view got = source.View(read.offset, read.length);
            EXPECT_TRUE(got == std::string_view(bytes).substr(static_cast<std::size_t>(read.offset),
                                                              static_cast<std::size_t>(read.length)));
        }
        EXPECT_THROW(source.View(size - 2, 3), ReadFailure);
    }
}

// Peeks give the file's bytes, inside the windows, far behind them, again at the same place
// and longer there; what was peeked at once is not read again.
TEST(FileByteSource, PeeksGiveTheFilesBytesAndAreNotReadTwice) {
    const std::string folder = fixture::TestFolder("file-byte-source-peeks");
    const std::string bytes = fixture::Filler(300'000);
    const std::string path = folder + platform::kPathSeparator + "bytes.bin";
    fixture::WriteFile(path, bytes);
    const auto size = static_cast<std::int64_t>(bytes.size());
    const std::string_view expected(bytes);
    const auto part = [&](std::int64_t offset, std::int64_t length) {
        return expected.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    };
    {
        platform::InputFile file(path);
        ASSERT_TRUE(file.IsOpen());
        FileByteSource source(file, size);
        const struct { std::int64_t offset, length; } peeks[] = {
            {8, 8},        {100'000, 8}, {50'000, 4},  {50'000, 8}, {50'000, 2},
            {200'000, 12}, {100'000, 8}, {299'992, 8}, {4090, 8},   {70'000, 8},
        };
        for (const auto& peek : peeks) {
            SCOPED_TRACE(testing::Message() << "peek " << peek.offset << "+" << peek.length);
            EXPECT_EQ(source.Peek(peek.offset, peek.length), part(peek.offset, peek.length));
            EXPECT_EQ(source.View(peek.offset / 2, 4), part(peek.offset / 2, 4));
        }
        EXPECT_THROW(source.Peek(size - 4, 8), ReadFailure);
    }

    // As two walks over the same chunks peek: the second one, and a peek back at the first
    // place, find every header kept; a place new among them is read.
    platform::InputFile file(path);
    ASSERT_TRUE(file.IsOpen());
    FileByteSource source(file, size);
    const std::int64_t steps[] = {150'000, 160'000, 170'000, 180'000};
    for (const std::int64_t step : steps) EXPECT_EQ(source.Peek(step, 8), part(step, 8));
    std::string changed = bytes;
    for (const std::int64_t step : {150'000, 160'000, 165'000, 170'000, 180'000}) {
        changed.replace(static_cast<std::size_t>(step), 8, "CHANGED!");
    }
    fixture::WriteFile(path, changed);
    for (const std::int64_t step : steps) {
        SCOPED_TRACE(step);
        EXPECT_EQ(source.Peek(step, 8), part(step, 8));
        if (step == 160'000) {
            EXPECT_EQ(source.Peek(165'000, 8), "CHANGED!");
        }
    }
    EXPECT_EQ(source.Peek(150'000, 4), part(150'000, 4));
    EXPECT_EQ(source.Peek(165'000, 8), "CHANGED!");
}

}  // namespace

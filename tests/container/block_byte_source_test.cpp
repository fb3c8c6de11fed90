// The byte sources that keep the walk inside one TIFF block.
#include "container/block_byte_source.h"

#include <gtest/gtest.h>

#include <string>

#include "metadata/memory_byte_source.h"

namespace {

const std::string kFile = "0123456789abcdefghij";

TEST(BlockByteSource, ReadsAtFileOffsetsAndRefusesEverythingOutsideTheBlock) {
    MemoryByteSource file(kFile);
    // The range is an offset and a length, so it covers the file offsets 5 to 14.
    BlockByteSource block(file, {5, 10});  // "56789abcde"
    EXPECT_EQ(block.Read(5, 10), "56789abcde");
    EXPECT_EQ(block.Read(14, 1), "e");
    EXPECT_EQ(block.Read(15, 0), "");
    // Size is the block's end counted from the start of the file, 5 + 10, and not its length of
    // 10.
    EXPECT_EQ(block.Size(), 15);
    // The reads miss the block or cross either edge. INT64_MAX with length 1 shows that the check
    // must hold even where offset plus length would overflow.
    const struct {
        std::int64_t offset, length;
    } outside[] = {
        {4, 1}, {4, 2}, {14, 2}, {15, 1}, {-1, 1}, {5, -1}, {INT64_MIN, 2}, {INT64_MAX, 1},
    };
    for (const auto& read : outside) {
        SCOPED_TRACE(read.offset);
        EXPECT_THROW(block.Read(read.offset, read.length), ReadFailure);
    }
}

TEST(PiecedByteSource, ReadsPiecesAsIfTheyFollowedOneAnother) {
    MemoryByteSource file(kFile);
    PiecedByteSource block(file, {{10, 3}, {2, 2}, {17, 3}});  // "abc" "23" "hij"
    EXPECT_EQ(block.Size(), 8);
    EXPECT_EQ(block.Read(0, 8), "abc23hij");
    // This read crosses a seam: the last byte of the first piece, then the whole second piece.
    EXPECT_EQ(block.Read(2, 3), "c23");
    EXPECT_EQ(block.Read(5, 3), "hij");
    EXPECT_EQ(block.Read(8, 0), "");
    EXPECT_THROW(block.Read(6, 3), ReadFailure);
    EXPECT_THROW(block.Read(-1, 1), ReadFailure);
}

TEST(OpenTiffBlock, KeepsFileOffsetsForABlockInOnePiece) {
    MemoryByteSource file(kFile);
    const OpenedBlock whole = OpenTiffBlock(file, {{4, 6}});
    EXPECT_EQ(whole.tiffHeader, 4);
    EXPECT_EQ(whole.source->Read(4, 2), "45");
    EXPECT_THROW(whole.source->Read(3, 1), ReadFailure);

    // With several pieces, offsets count from the start of the joined block, so the header is at
    // 0. The pieces keep the order given, not their order in the file.
    const OpenedBlock pieced = OpenTiffBlock(file, {{4, 2}, {0, 2}});
    EXPECT_EQ(pieced.tiffHeader, 0);
    EXPECT_EQ(pieced.source->Read(0, 4), "4501");
}

}  // namespace

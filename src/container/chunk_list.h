// Chunks of PNG and RIFF (WebP) files, every length distrusted where it is read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "container/block_byte_source.h"
#include "metadata/byte_source.h"

struct ChunkFormat {
    bool typeFirst;              // RIFF: type, then length; PNG: length, then type
    bool bigEndianLength;        // PNG lengths are big-endian, RIFF ones little-endian
    std::int64_t trailerLength;  // bytes behind the data: PNG's checksum
    bool padToEven;              // RIFF pads data of odd length with one byte
    std::uint64_t maxLength;
    // The picture's chunks stepped over, a small read each, before the chunks behind them
    // are looked for at the end: a PNG photo of some megabytes is some hundred chunks of
    // 8 KiB, a WebP animation some hundred frames, which cost less than reading the end.
    int mostPictureSteps;
    // While they average at least this many bytes: a read of eight bytes costs about what
    // reading and searching a kibibyte of the end does, and an animation's frames may be
    // thousands of small ones. A PNG picture of small chunks is stepped over all the same.
    std::int64_t leastStepLength;
};

inline constexpr ChunkFormat kPngChunks{false, true, 4, false, 0x7FFFFFFF, 1024, 0};
inline constexpr ChunkFormat kRiffChunks{true, false, 0, true, 0xFFFFFFFF, 1024, 1024};

struct Chunk {
    std::string type;
    FileRange data;
    std::int64_t end = 0;  // where the next chunk starts
};

// Chunks one after another from `start` up to `end`.
struct ChunkList {
    std::int64_t start;
    std::int64_t end;
};

// A walk through a list reads no more than this many bytes of chunk headers: a million chunks,
// far beyond any file's, little enough that a crafted list costs a moment.
inline constexpr std::int64_t kMostChunkHeaderBytes = 8 * 1024 * 1024;

struct ChunkWalk {
    std::optional<Chunk> wanted;            // the first chunk of the wanted type
    std::optional<std::int64_t> pictureAt;  // else where the picture data starts, if it does
};

// Walks the list from its start until a chunk of type `wanted`, a chunk of one of the
// `picture` types (the walk stops there: it never steps through picture data), a chunk of
// type `last` or the end of the list. Fails on a chunk that does not fit into the list,
// bytes too few for a header, or more than kMostChunkHeaderBytes of headers.
ChunkWalk WalkChunks(ByteSource& file, const ChunkFormat& format, const ChunkList& list,
                     std::string_view wanted, std::span<const std::string_view> picture,
                     std::string_view last);

// A chunk of type `wanted` among those that follow the picture data, which starts at `from`.
// A picture of no more than the format's mostPictureSteps chunks, of at least its
// leastStepLength bytes on average, is stepped over. Otherwise
// only the list's last kTailLength bytes are looked at: first the last kShortTailLength, which
// hold what usually follows a picture, then all of them. A place there counts as a chunk when
// the chunks from it on follow one another up to the end of the list or to a chunk of type
// `last`. Each place of the tail is looked at once, however many candidates there are.
inline constexpr std::int64_t kShortTailLength = 16 * 1024;
inline constexpr std::int64_t kTailLength = 1024 * 1024;
std::optional<Chunk> FindChunkInTail(ByteSource& file, const ChunkFormat& format,
                                     const ChunkList& list, std::int64_t from,
                                     std::string_view wanted, std::string_view last);

// Every chunk of the list, up to and with the first of type `last`. Fails as WalkChunks does.
std::vector<Chunk> ListChunks(ByteSource& file, const ChunkFormat& format, const ChunkList& list,
                              std::string_view last);

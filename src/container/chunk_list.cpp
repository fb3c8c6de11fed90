#include "container/chunk_list.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "container/byte_fields.h"

namespace {

constexpr std::int64_t kHeaderLength = 8;

// A chunk as its header tells it, its type a view of the header's bytes: what a step over
// it needs, without a text of its own.
struct ChunkHeader {
    std::string_view type;
    FileRange data;
    std::int64_t end;
};

// The chunk whose 8 header bytes stand at `position` of a list ending at `end`; nothing when
// it does not fit.
std::optional<ChunkHeader> ParseHeader(std::string_view header, const ChunkFormat& format,
                                       std::int64_t position, std::int64_t end) {
    const std::string_view type = header.substr(format.typeFirst ? 0 : 4, 4);
    const std::string_view lengthField = header.substr(format.typeFirst ? 4 : 0, 4);
    const std::uint64_t length =
        format.bigEndianLength ? BigEndianNumber(lengthField) : LittleEndianNumber(lengthField);
    if (length > format.maxLength) return std::nullopt;

    const std::int64_t data = position + kHeaderLength;
    const std::int64_t room = end - data;
    const auto dataLength = static_cast<std::int64_t>(length);
    std::int64_t used = dataLength + format.trailerLength;
    // Writers leave out the padding byte of a RIFF file's last chunk now and then.
    if (format.padToEven && dataLength % 2 != 0 && used < room) ++used;
    if (used > room) return std::nullopt;
    return ChunkHeader{type, {data, dataLength}, data + used};
}

// The chunk with its type as a text of its own, which outlives the header's bytes.
Chunk ChunkOf(const ChunkHeader& header) {
    return Chunk{std::string(header.type), header.data, header.end};
}

std::optional<Chunk> ParseChunk(std::string_view header, const ChunkFormat& format,
                                std::int64_t position, std::int64_t end) {
    const std::optional<ChunkHeader> parsed = ParseHeader(header, format, position, end);
    if (!parsed) return std::nullopt;
    return ChunkOf(*parsed);
}

// Bytes from 0x80 up fail whether char is signed or not: they are negative or above 0x7E.
bool PlausibleType(std::string_view type) {
    return std::all_of(type.begin(), type.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Whether the chunks from a place of a tail on follow one another up to its end or to a chunk
// of type `last`, learnt once for each place: every chain walked marks the places it passed.
class TailChains {
public:
    TailChains(std::string_view tail, const ChunkFormat& format, std::string_view last)
        : tail_(tail), format_(format), last_(last), known_(tail.size() + 1, Unknown) {}

    bool ReachesEnd(std::int64_t position) {
        passed_.clear();
        Known result = Fails;
        const auto end = static_cast<std::int64_t>(tail_.size());
        for (;;) {
            if (known_[static_cast<std::size_t>(position)] != Unknown) {
                result = known_[static_cast<std::size_t>(position)];
                break;
            }
            passed_.push_back(position);
            if (position == end) {
                result = Reaches;
                break;
            }
            if (end - position < kHeaderLength) break;
            const std::optional<ChunkHeader> chunk =
                ParseHeader(tail_.substr(static_cast<std::size_t>(position), kHeaderLength),
                            format_, position, end);
            if (!chunk || !PlausibleType(chunk->type)) break;
            if (chunk->type == last_) {
                result = Reaches;
                break;
            }
            position = chunk->end;  // always further on: a header has 8 bytes
        }
        for (const std::int64_t place : passed_) known_[static_cast<std::size_t>(place)] = result;
        return result == Reaches;
    }

private:
    enum Known : std::uint8_t { Unknown, Reaches, Fails };

    std::string_view tail_;
    const ChunkFormat& format_;
    std::string_view last_;
    std::vector<Known> known_;
    std::vector<std::int64_t> passed_;
};

// The chunks from the picture's start on, stepped over one by one while they are not too
// many nor, for the format, too small: each costs a small read, where the tail costs all its
// bytes.
// Settled when the chain meets the wanted chunk or ends as a list ends; left to the tail when
// the chain breaks or is long.
struct Stepped {
    bool settled = false;
    std::optional<Chunk> chunk;
};

Stepped StepFromPicture(ByteSource& file, const ChunkFormat& format, const ChunkList& list,
                        std::int64_t from, std::string_view wanted, std::string_view last) {
    std::int64_t position = from;
    for (int step = 0; step < format.mostPictureSteps; ++step) {
        if (position == list.end) return {true, std::nullopt};
        if (list.end - position < kHeaderLength) return {};
        const std::optional<ChunkHeader> chunk =
            ParseHeader(file.Peek(position, kHeaderLength), format, position, list.end);
        if (!chunk || !PlausibleType(chunk->type)) return {};
        if (chunk->type == wanted) return {true, ChunkOf(*chunk)};
        if (chunk->type == last) return {true, std::nullopt};
        position = chunk->end;
        if (position - from < (step + 1) * format.leastStepLength) return {};
    }
    return {};
}

}  // namespace

ChunkWalk WalkChunks(ByteSource& file, const ChunkFormat& format, const ChunkList& list,
                     std::string_view wanted, std::span<const std::string_view> picture,
                     std::string_view last) {
    std::int64_t position = list.start;
    for (std::int64_t headerBytes = 0; position < list.end; headerBytes += kHeaderLength) {
        if (headerBytes == kMostChunkHeaderBytes || list.end - position < kHeaderLength) {
            throw ReadFailure{};
        }
        const std::optional<ChunkHeader> chunk =
            ParseHeader(file.View(position, kHeaderLength), format, position, list.end);
        if (!chunk) throw ReadFailure{};
        if (chunk->type == wanted) return {ChunkOf(*chunk), std::nullopt};
        if (std::find(picture.begin(), picture.end(), chunk->type) != picture.end()) {
            return {std::nullopt, position};
        }
        if (chunk->type == last) break;
        position = chunk->end;
    }
    return {};
}

std::optional<Chunk> FindChunkInTail(ByteSource& file, const ChunkFormat& format,
                                     const ChunkList& list, std::int64_t from,
                                     std::string_view wanted, std::string_view last) {
    if (Stepped stepped = StepFromPicture(file, format, list, from, wanted, last);
        stepped.settled) {
        return std::move(stepped.chunk);
    }
    const std::size_t typeAt = format.typeFirst ? 0 : 4;
    for (const std::int64_t length : {kShortTailLength, kTailLength}) {
        const std::int64_t tailStart = std::max(from, list.end - length);
        // Nothing else is read while the tail is searched: its view stays valid.
        const std::string_view tail = file.View(tailStart, list.end - tailStart);
        std::size_t found = tail.find(wanted);
        if (found != std::string_view::npos) {
            // The chains are traced only in a tail that holds a candidate, and only from the
            // first candidate on: a chain never leads back.
            const std::size_t first = found >= typeAt ? found - typeAt : 0;
            TailChains chains(tail.substr(first), format, last);
            for (; found != std::string_view::npos; found = tail.find(wanted, found + 1)) {
                if (found < typeAt) continue;
                const auto position = static_cast<std::int64_t>(found - typeAt);
                if (!chains.ReachesEnd(position - static_cast<std::int64_t>(first))) continue;
                return ParseChunk(tail.substr(found - typeAt, kHeaderLength), format,
                                  tailStart + position, list.end);
            }
        }
        if (tailStart == from) break;  // all behind the picture's start was looked at
    }
    return std::nullopt;
}

std::vector<Chunk> ListChunks(ByteSource& file, const ChunkFormat& format, const ChunkList& list,
                              std::string_view last) {
    std::vector<Chunk> chunks;
    for (std::int64_t position = list.start; position < list.end;) {
        const auto headerBytes = static_cast<std::int64_t>(chunks.size()) * kHeaderLength;
        if (headerBytes == kMostChunkHeaderBytes || list.end - position < kHeaderLength) {
            throw ReadFailure{};
        }
        std::optional<Chunk> chunk =
            ParseChunk(file.View(position, kHeaderLength), format, position, list.end);
        if (!chunk) throw ReadFailure{};
        position = chunk->end;
        chunks.push_back(std::move(*chunk));
        if (chunks.back().type == last) break;
    }
    return chunks;
}

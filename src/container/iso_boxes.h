// Boxes of ISO base media files (HEIF, AVIF, CR3), every size distrusted where it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/byte_source.h"

struct Box {
    std::string type;          // four characters
    std::string userType;      // the 16 bytes of a "uuid" box; empty for the others
    std::int64_t content = 0;  // the first byte after its header
    std::int64_t end = 0;      // one past its last byte
};

// Boxes one after another from `start` up to `end`, as a file's top level or a box's
// content holds them.
struct BoxList {
    std::int64_t start;
    std::int64_t end;
};

// A list searched box by box reads no more than this many bytes of box headers: a million
// boxes or more, far beyond any file's, little enough that a crafted list costs a moment.
inline constexpr std::int64_t kMostBoxHeaderBytes = 8 * 1024 * 1024;

// The header of the box at `position` of `list`. A 32-bit size of 1 is followed by a 64-bit
// one, a size of 0 runs to the end of the list. Fails when the header or the box does not
// fit into the list.
Box ReadBox(ByteSource& file, std::int64_t position, const BoxList& list);

// The first box of the list for which `wanted` is true; nothing when the list ends without
// one. Fails on a box that does not fit, bytes too few for a header at the end of the list,
// or more than kMostBoxHeaderBytes of headers before it.
std::optional<Box> FirstBoxWhere(ByteSource& file, const BoxList& list,
                                 const std::function<bool(const Box&)>& wanted);

// The first box of `type` (and, for "uuid", of `userType`) in the list, as FirstBoxWhere.
std::optional<Box> FindBox(ByteSource& file, const BoxList& list, std::string_view type,
                           std::string_view userType = {});

// The content of a box as a list of boxes.
BoxList ContentOf(const Box& box);

// The version of a full box and the list of what follows its version and flags.
struct FullBoxContent {
    int version;
    BoxList rest;
};
FullBoxContent ReadFullBox(ByteSource& file, const Box& box);

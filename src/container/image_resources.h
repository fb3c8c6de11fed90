// Photoshop's image resource blocks, as PSD files and JPEG's APP13 segments hold them: a
// signature, the resource's ID, a name and the data, each padded to an even length.
#pragma once

#include <cstdint>
#include <optional>

#include "container/block_byte_source.h"
#include "metadata/byte_source.h"

inline constexpr std::uint64_t kIptcResource = 0x0404;
inline constexpr std::uint64_t kXmpResource = 0x0424;

// The data of the first resource with the ID among the blocks of `section`; nothing when
// there is none. Fails on a block with an unknown signature, one that does not fit into the
// section, or more than kMaxImageResources blocks.
inline constexpr int kMaxImageResources = 4096;
std::optional<FileRange> FindImageResource(ByteSource& file, FileRange section, std::uint64_t id);

// Finds the ICC colour profile that a file embeds: JPEG's APP2 pieces, HEIF's colr box,
// PNG's iCCP chunk and WebP's ICCP chunk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "container/container_kind.h"
#include "container/jpeg_segments.h"
#include "metadata/byte_source.h"

// A larger profile is not read: a camera's or screen's profile has a few KiB, a printer's
// rarely more than a MiB or two.
inline constexpr std::int64_t kMaxColourProfileLength = 4 * 1024 * 1024;

// The profile that a JPEG file's pieces make, put together by their numbers. Nothing when a
// piece is missing or comes twice, when the pieces disagree on their number, or when the
// profile is longer than kMaxColourProfileLength.
std::optional<std::string> JoinColourProfile(ByteSource& file, const std::vector<IccPiece>& pieces);

// The profile of a HEIF, PNG or WebP file; nothing for the other kinds, when the file has
// none, or when it is longer than kMaxColourProfileLength (PNG's: once inflated, or broken).
// Throws ReadFailure on framing that cannot be read.
std::optional<std::string> FindColourProfile(ByteSource& file, ContainerKind kind);

// The finders behind FindExifBlocks, one per container, and what they share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "container/chunk_list.h"
#include "container/exif_blocks.h"

std::vector<TiffBlock> FindHeifExif(ByteSource& file);
std::vector<TiffBlock> FindCr3Exif(ByteSource& file);
std::vector<TiffBlock> FindPngExif(ByteSource& file);
std::vector<TiffBlock> FindWebpExif(ByteSource& file);

// The embedded colour profiles, as FindColourProfile gives them.
std::optional<std::string> FindHeifColourProfile(ByteSource& file);
std::optional<std::string> FindPngColourProfile(ByteSource& file);
std::optional<std::string> FindWebpColourProfile(ByteSource& file);

// The chunks of a WebP file, behind its RIFF header; as far as the file goes when it is cut
// short. Fails on a RIFF size too small for the header.
ChunkList WebpChunks(ByteSource& file);

// The block held by the chunk data `data`, behind a leading "Exif\0\0" when it has one.
TiffBlock BlockAfterExifIdentifier(ByteSource& file, FileRange data);

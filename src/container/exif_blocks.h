// Finds the EXIF blocks of a file: the TIFF structures that the directory walk reads.
#pragma once

#include <vector>

#include "container/block_byte_source.h"
#include "container/container_kind.h"
#include "metadata/byte_source.h"

// Which directory a block's first directory is.
enum class BlockRole { FirstDirectory, ExifDirectory, MakerNote, GpsDirectory };

struct TiffBlock {
    BlockRole role = BlockRole::FirstDirectory;
    // Where the block lies in the file, from its byte-order mark on. Empty when the container
    // points at a TIFF header that it does not hold.
    std::vector<FileRange> pieces;
    // True when the container keeps the Exif directory and the maker note in blocks of their
    // own (CR3): pointers to them inside this block lead nowhere.
    bool separateDirectories = false;
    // True for BigTIFF: offsets and counts of 8 bytes, entries of 20.
    bool bigTiff = false;
    // True when the first directory is the maker's raw directory (Panasonic's), whose own tags
    // overlap TIFF's: only the entries it shares with a TIFF first directory count.
    bool makersFirstDirectory = false;

    bool operator==(const TiffBlock&) const = default;
};

// The EXIF blocks of a file of the given kind other than JPEG, in the order they are walked:
// first directory, Exif directory, maker note, GPS directory. Empty when the file holds none. Fails on
// framing that cannot be read: a box or chunk size that does not fit, a header cut short,
// too many boxes or chunks, an item whose data lies outside the file.
std::vector<TiffBlock> FindExifBlocks(ByteSource& file, ContainerKind kind);


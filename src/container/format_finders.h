// The finders behind FindExifBlocks and FindContainerPictures, one file per container, and
// what they share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/chunk_list.h"
#include "container/description_places.h"
#include "container/exif_blocks.h"

std::vector<TiffBlock> FindHeifExif(ByteSource& file);
std::vector<TiffBlock> FindCr3Exif(ByteSource& file);
std::vector<TiffBlock> FindPngExif(ByteSource& file);
std::vector<TiffBlock> FindWebpExif(ByteSource& file);
std::vector<TiffBlock> FindJxlExif(ByteSource& file);
std::vector<TiffBlock> FindJp2Exif(ByteSource& file);
std::vector<TiffBlock> FindRafExif(ByteSource& file);
std::vector<TiffBlock> FindMrwExif(ByteSource& file);
std::vector<TiffBlock> FindX3fExif(ByteSource& file);
std::vector<TiffBlock> FindPsdExif(ByteSource& file);

// The JPEG pictures that a container keeps outside its EXIF blocks.
std::vector<FileRange> FindCr3Pictures(ByteSource& file);
std::vector<FileRange> FindRafPictures(ByteSource& file);
std::vector<FileRange> FindX3fPictures(ByteSource& file);
std::vector<FileRange> FindPsdPictures(ByteSource& file);

// A PSD file's image resources section, behind its header and colour mode data.
FileRange FindPsdResourceSection(ByteSource& file);

// The embedded colour profiles, as FindColourProfile gives them.
std::optional<std::string> FindHeifColourProfile(ByteSource& file);
std::optional<std::string> FindPngColourProfile(ByteSource& file);
std::optional<std::string> FindWebpColourProfile(ByteSource& file);

// What an item information entry names: the item type and, for "mime" items, the content
// type.
struct HeifItemKind {
    std::string_view type;
    std::string_view contentType;
};
// The pieces of the first item of the kind; nothing when the file has none. Fails when such
// an item cannot be located, as FindHeifExif does.
std::optional<std::vector<FileRange>> FindHeifItemPieces(ByteSource& file,
                                                        const HeifItemKind& wanted);

// A thumbnail item of a HEIF or AVIF file: an item with a "thmb" reference to another.
struct HeifThumbnail {
    std::int64_t entryFlagsAt = 0;  // the last byte of its item information entry's flags
    std::int64_t entryTypeAt = 0;   // the four characters of the entry's item type
    std::vector<FileRange> pieces;     // its data
};
// Every thumbnail item. Fails when one cannot be located or has no item information entry
// with an item type.
std::vector<HeifThumbnail> FindHeifThumbnails(ByteSource& file);

// The XMP packets, as FindDescriptionPlaces gives them.
std::optional<PacketPlace> FindPngXmp(ByteSource& file);
std::optional<PacketPlace> FindWebpXmp(ByteSource& file);
std::optional<PacketPlace> FindHeifXmp(ByteSource& file);
// The top-level XMP "uuid" box of an ISO base media file (CR3).
std::optional<PacketPlace> FindUuidBoxXmp(ByteSource& file);
// A PSD file's XMP packet and IPTC block.
DescriptionPlaces FindPsdDescriptionPlaces(ByteSource& file);

// The first chunk of the type of a WebP file, among the chunks behind its picture data (or
// the frames of an animation); nothing when there is none.
std::optional<Chunk> FindWebpChunkBehindPicture(ByteSource& file, std::string_view type);

// The chunks of a WebP file, behind its RIFF header; as far as the file goes when it is cut
// short. Fails on a RIFF size too small for the header.
ChunkList WebpChunks(ByteSource& file);

// The block held by the chunk data `data`, behind a leading "Exif\0\0" when it has one.
TiffBlock BlockAfterExifIdentifier(ByteSource& file, FileRange data);

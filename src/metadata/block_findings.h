// What the walk of a TIFF block finds besides the record's values: the JPEG pictures its
// directories point at, the picture a maker's raw directory embeds, and the first
// directory's picture size.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Positions are those of the block's byte source.
struct PicturePlace {
    std::int64_t position = 0;
    std::int64_t length = 0;

    bool operator==(const PicturePlace&) const = default;
};

struct BlockFindings {
    // JPEG data that directories point at: a thumbnail directory's or a JpgFromRaw entry pair
    // (0x0201, 0x0202), or the one strip of a JPEG-compressed directory. Not yet checked to be
    // pictures or to lie in the file.
    std::vector<PicturePlace> pictures;
    // The JPEG picture that Panasonic's raw directory holds in entry 0x002E, with the EXIF
    // data as the camera writes it.
    std::optional<PicturePlace> embeddedJpeg;
    // The first directory's ImageWidth and ImageLength, and whether that directory is the main
    // picture: not one marked as reduced-resolution (NewSubFileType) nor a DNG's.
    std::optional<std::uint64_t> width;
    std::optional<std::uint64_t> height;
    bool firstIsMainPicture = true;
    // A directory the report needs does not lie in the block: the report cannot be given. The
    // walk ends there without throwing, as this is how broken files fail most, and a first
    // exception costs more than a report.
    bool unreadable = false;
};

// The entries of one directory that tell where its JPEG data lies.
struct DirectoryPictureEntries {
    std::optional<std::uint64_t> compression;
    std::optional<std::uint64_t> stripOffset;
    std::optional<std::uint64_t> stripLength;
    std::optional<std::uint64_t> jpegOffset;
    std::optional<std::uint64_t> jpegLength;
};

// Keeps what the entry tells; `value` holds its numbers in little-endian order.
void NotePictureEntry(DirectoryPictureEntries& entries, int tag, int type, std::int64_t count,
                      std::string_view value);
// Adds the directory's JPEG data, when it has any, to the findings; offsets count from the
// TIFF header at `tiffHeader`.
void AddDirectoryPictures(BlockFindings& findings, const DirectoryPictureEntries& entries,
                          std::int64_t tiffHeader);
// Keeps what a first-directory entry tells of the picture size and kind.
void NoteFirstDirectoryEntry(BlockFindings& findings, int tag, int type, std::int64_t count,
                             std::string_view value);

// The entries of a camera's EXIF data, kept apart by directory, so that every container can
// be made to hold the same content.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/exif_builder.h"

namespace fixture {

using Entries = std::vector<std::pair<std::uint16_t, Value>>;

struct CameraContent {
    Entries first;      // the first directory
    Entries exif;       // the Exif directory
    Entries makerNote;  // the Canon maker note
    Entries gps;        // the GPS directory
};

// A Canon camera's picture: maker and model, artist and orientation, dates, exposure, lens,
// white balance, maker-note values and a GPS position.
CameraContent CanonCameraContent();

// One TIFF block as a JPEG file holds it: the first directory points at the Exif directory,
// which holds the maker note, and a thumbnail directory is chained behind the first.
// `bigTiff` writes it as BigTIFF.
std::string CameraTiff(const CameraContent& content, Order order, bool bigTiff = false);

// A Panasonic RW2 file: its raw directory holds Panasonic's own entries (0x011A among them, a
// SHORT), the maker and model, the orientation, the Exif and GPS pointers, and in 0x002E a
// JPEG picture whose EXIF block is the content's, as CameraTiff gives it.
std::string Rw2File(const CameraContent& content, std::size_t pictureSize);

// A TIFF block whose first directory holds just these entries, as each of a CR3 file's
// blocks does.
std::string DirectoryTiff(const Entries& entries, Order order);

struct ContainerSample {
    std::string name;    // what it shows, with the file name extension it would have
    std::string format;  // the container's name, as ContainerName gives it
    std::string bytes;
};

// The content in a file of every container and of their variants (raw numbers, HEIF items
// in pieces or in idat, eXIf behind the picture, animations, ...), each with picture data
// of about `pictureSize` bytes. The JPEG file comes first. In the CR3 file the Exif
// directory's block has the other byte order. RW2 and JPEG XR files exist only
// little-endian.
std::vector<ContainerSample> InEveryContainer(const CameraContent& content, Order order,
                                              std::size_t pictureSize);

}  // namespace fixture

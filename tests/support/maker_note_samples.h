// Maker notes of every maker as cameras write them, with what the report shows of each: for
// the tests and the fuzzer's seeds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "support/exif_builder.h"

namespace fixture {

// What the report shows of a maker note.
struct MakerNoteShown {
    std::string lens;
    std::string serial;
    std::string lensSerial;
    std::optional<std::uint32_t> shutterCount;
    std::string imageNumber;
};

struct MakerNoteSample {
    const char* name;
    const char* make;
    // The frame of the note, in the note's own order where it has one.
    std::function<MakerNoteFrame(Order noteOrder)> frame;
    std::function<void(ExifBuilder& b, ExifBuilder::Dir note)> fill;
    MakerNoteShown shown;
};

std::span<const MakerNoteSample> MakerNoteSamples();

// "II" or "MM".
std::string Mark(Order order);
// A TIFF header in the given order whose first directory follows it.
std::string TiffHeader(Order order);

// A file of the make with an Exif directory (ISO 100) and a directory for its maker note.
struct MakerNoteFile {
    explicit MakerNoteFile(const char* make, Order order = Order::LittleEndian);
    ExifBuilder b;
    ExifBuilder::Dir exif;
    ExifBuilder::Dir note;
};

// The sample's note in such a file.
std::string MakerNoteTiff(const MakerNoteSample& sample, Order order, Order noteOrder);

// A Canon file whose first directory keeps its note (serial 0560018150, lens "EF50mm f/1.8
// STM") in a DNG's private data, as a converter moved it there.
std::string DngPrivateNoteTiff(Order order, Order noteOrder);
// A Canon directory with the serial in its entry and the lens behind it, its offsets counted
// from `origin`, where the note stood in the camera's file.
std::string CanonNoteBytes(Order order, std::uint32_t origin);

}  // namespace fixture

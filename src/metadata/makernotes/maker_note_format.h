// How each maker's note is recognised and laid out, and the table of its tags.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct MakerTag {
    int tag;
    void (*store)(std::string_view value);
};

// An entry pointing at a directory of its own, and that directory's kind.
struct MakerSubDirectory {
    int tag;
    int kind;
};

// The entries that give the start (from the note's origin) and the length of a JPEG preview.
struct MakerPreview {
    int startTag = 0;
    int lengthTag = 0;
};

// The tags of one kind of maker-note directory.
struct MakerDirectory {
    int kind;
    std::span<const MakerTag> tags;
    std::span<const MakerSubDirectory> subDirectories = {};
    MakerPreview preview = {};
};

// Where a recognised note's directory stands and what its offsets count from.
struct NotePlace {
    std::int64_t directory;             // from the start of the note
    std::optional<std::int64_t> base;   // from the start of the note; none: the block's TIFF header
    std::optional<bool> bigEndian;      // none: the block's byte order
};

struct MakerNoteFormat {
    // The place of the note that begins with `start` (its first bytes, up to 18) in a file of
    // the lower-case Make `make`; nothing when the note is not of this format.
    std::optional<NotePlace> (*place)(std::string_view start, std::string_view make);
    const MakerDirectory& directory;
    // Edited photos keep the note's offsets where the note used to be.
    bool mayBeShifted = false;
};

extern const MakerNoteFormat kNikonFormat;
extern const MakerNoteFormat kOlympusFormat;
extern const MakerNoteFormat kPanasonicFormat;
extern const MakerNoteFormat kPentaxFormat;
extern const MakerNoteFormat kSonyFormat;
extern const MakerNoteFormat kSigmaFormat;
extern const MakerNoteFormat kLeicaFormat;
extern const MakerNoteFormat kKodakFormat;
extern const MakerNoteFormat kFujifilmFormat;
extern const MakerNoteFormat kCanonFormat;
extern const MakerNoteFormat kMinoltaFormat;

extern const MakerDirectory kOlympusEquipmentDirectory;
extern const MakerDirectory kOlympusCameraDirectory;
extern const MakerDirectory kKodakCameraDirectory;

// The byte order of a TIFF-style mark "II" or "MM" at the start of `bytes`; nothing for
// another one.
std::optional<bool> BigEndianMark(std::string_view bytes);
// The 16-bit and the 32-bit number at the start of `bytes`, which holds at least 2 or 4.
std::uint32_t Number16(std::string_view bytes, bool bigEndian);
std::uint32_t Number32(std::string_view bytes, bool bigEndian);

// Every format, in the order in which they are tried.
std::span<const MakerNoteFormat* const> MakerNoteFormats();

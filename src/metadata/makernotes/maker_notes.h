// The maker notes that the walk reads: which maker wrote a note, where its directory and the
// origin of its offsets lie, and what its entries give.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "metadata/byte_source.h"
#include "metadata/tag_interpretation.h"

// Directory kinds of the maker notes besides Canon's (kMakerNoteDirectory): negative, below
// those of the GPS, interoperability and sub-directories, so that no chain of directories
// comes to them.
inline constexpr int kNikonNote = kSubDirectory - 1;
inline constexpr int kOlympusNote = kNikonNote - 1;
inline constexpr int kOlympusEquipment = kOlympusNote - 1;
inline constexpr int kPanasonicNote = kOlympusEquipment - 1;
inline constexpr int kPentaxNote = kPanasonicNote - 1;
inline constexpr int kSonyNote = kPentaxNote - 1;
inline constexpr int kSigmaNote = kSonyNote - 1;
inline constexpr int kLeicaNote = kSigmaNote - 1;
inline constexpr int kKodakNote = kLeicaNote - 1;
inline constexpr int kKodakCamera = kKodakNote - 1;
inline constexpr int kFujifilmNote = kKodakCamera - 1;
inline constexpr int kOlympusCamera = kFujifilmNote - 1;
inline constexpr int kMinoltaNote = kOlympusCamera - 1;

constexpr bool IsMakerNoteKind(int kind) {
    return kind == kMakerNoteDirectory || (kind <= kNikonNote && kind >= kMinoltaNote);
}
static_assert(!IsMakerNoteKind(kGpsDirectory) && !IsMakerNoteKind(kInteropDirectory) &&
              !IsMakerNoteKind(kSubDirectory));

// Stores what the maker's table makes of the entry; entries it does not know change nothing.
void InterpretMakerNoteTag(int kind, int tag, std::string_view value);

// The kind of the directory that the entry of a maker-note directory points at (Olympus's
// equipment directory); 0 for an entry that points at none.
int MakerNoteSubDirectory(int kind, int tag);

// The JPEG-interchange entry (0x0201 its offset, 0x0202 its length) that an entry of a
// maker-note directory stands for when it places the note's preview; 0 for any other.
int MakerNotePreviewTag(int kind, int tag);

// Where a maker note's directory stands, the origin of its offsets and its byte order.
struct MakerNoteStart {
    std::int64_t directory;
    std::int64_t header;
    bool bigEndian;
    int kind;
};

// The start of the maker note of `length` bytes at `note` when its header or, with `byMake`,
// the camera's Make tells whose it is; `tiffHeader` and `bigEndian` are the origin of the
// note's offsets and the byte order where the note has none of its own. Nothing for a note
// of no known maker, or one too short to tell.
std::optional<MakerNoteStart> FindMakerNote(ByteSource& block, std::int64_t note,
                                            std::int64_t length, std::int64_t tiffHeader,
                                            bool bigEndian, bool byMake = true);

// Where a moved note stood in its original file, from that file's TIFF header, and its byte
// order.
struct NoteOrigin {
    std::int64_t offset;
    bool bigEndian;
};

// A maker note in the private data of a DNG's first directory: where it begins in the value,
// its length, and for a note that a converter moved there, where it stood before; a note
// without that record is only taken when its header names its maker.
struct PrivateNote {
    std::int64_t offset;
    std::int64_t length;
    std::optional<NoteOrigin> origin;
};

// The private data's first kPrivateNoteHead bytes or fewer, `head`, tell where the note
// stands in the `length` bytes.
inline constexpr std::int64_t kPrivateNoteHead = 20;
std::optional<PrivateNote> NoteInPrivateData(std::string_view head, std::int64_t length);

// Whether the maker's table has a rule for the entry.
bool MakerNoteHasRule(int kind, int tag);

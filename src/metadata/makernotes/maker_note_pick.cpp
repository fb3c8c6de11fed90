// The one place that tells whose a maker note is, and finds the table of a note's directory.
#include <algorithm>
#include <array>

#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

// Builds the number from its most significant byte down, so little-endian input is read from its
// far end: 2A 00 gives 0x00, then 0x2A, which makes 42. Indexing is unchecked; the caller must
// supply Width bytes.
template <std::size_t Width>
std::uint32_t Number(std::string_view bytes, bool bigEndian) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < Width; ++i) {
        // Where char is signed, a byte from 0x80 up would otherwise widen to a negative number and
        // set all the higher bits.
        const auto byte = static_cast<unsigned char>(bytes[bigEndian ? i : Width - 1 - i]);
        number = number << 8 | byte;
    }
    return number;
}

// A directory missing from this table yields null, and the lookups below then treat its entries as
// unknown. The table is filled on the first call, since the formats' directory references are
// defined in other source files.
const MakerDirectory* DirectoryOfKind(int kind) {
    static const std::array kDirectories = {
        &kCanonFormat.directory,   &kNikonFormat.directory,    &kOlympusFormat.directory,
        &kOlympusEquipmentDirectory, &kPanasonicFormat.directory, &kPentaxFormat.directory,
        &kSonyFormat.directory,    &kSigmaFormat.directory,    &kLeicaFormat.directory,
        &kKodakFormat.directory,   &kKodakCameraDirectory,     &kFujifilmFormat.directory,
        &kOlympusCameraDirectory,  &kMinoltaFormat.directory,
    };
    const auto found = std::find_if(kDirectories.begin(), kDirectories.end(),
                                    [kind](const MakerDirectory* dir) { return dir->kind == kind; });
    return found == kDirectories.end() ? nullptr : *found;
}

}  // namespace

std::optional<bool> BigEndianMark(std::string_view bytes) {
    if (bytes.starts_with("II")) return false;
    if (bytes.starts_with("MM")) return true;
    return std::nullopt;
}

std::uint32_t Number16(std::string_view bytes, bool bigEndian) { return Number<2>(bytes, bigEndian); }

std::uint32_t Number32(std::string_view bytes, bool bigEndian) { return Number<4>(bytes, bigEndian); }

// Each format is told by its header, and some also by the Make for the notes their makers
// write without one; Canon's, told by the Make alone, comes last.
std::span<const MakerNoteFormat* const> MakerNoteFormats() {
    // Static, because the returned span points into it after the call ends.
    static constexpr std::array kFormats = {
        &kNikonFormat, &kOlympusFormat, &kPanasonicFormat, &kPentaxFormat, &kSonyFormat,
        &kSigmaFormat, &kLeicaFormat,   &kKodakFormat,     &kFujifilmFormat, &kMinoltaFormat,
        &kCanonFormat,
    };
    return kFormats;
}

void InterpretMakerNoteTag(int kind, int tag, std::string_view value) {
    const MakerDirectory* dir = DirectoryOfKind(kind);
    if (dir == nullptr) return;
    for (const MakerTag& rule : dir->tags) {
        // The first rule with the tag wins; a second one for the same tag would never run.
        if (rule.tag == tag) {
            rule.store(value);
            return;
        }
    }
}

bool MakerNoteHasRule(int kind, int tag) {
    const MakerDirectory* dir = DirectoryOfKind(kind);
    return dir != nullptr && std::any_of(dir->tags.begin(), dir->tags.end(),
                                         [tag](const MakerTag& rule) { return rule.tag == tag; });
}

// 0 can mean none because the kinds in the tables are negative. Kodak's 0xFC00 gives kKodakCamera,
// the kind under which 0xFA19 is then looked up.
int MakerNoteSubDirectory(int kind, int tag) {
    const MakerDirectory* dir = DirectoryOfKind(kind);
    if (dir == nullptr) return 0;
    for (const MakerSubDirectory& sub : dir->subDirectories) {
        if (sub.tag == tag) return sub.kind;
    }
    return 0;
}

int MakerNotePreviewTag(int kind, int tag) {
    constexpr int kJpegOffsetTag = 0x0201;
    constexpr int kJpegLengthTag = 0x0202;
    const MakerDirectory* dir = DirectoryOfKind(kind);
    // A startTag of 0 marks a directory without a preview; without this test its entries of tag 0
    // would pass for a JPEG offset. Minolta's 0x0088 becomes 0x0201 and its 0x0089 becomes 0x0202.
    if (dir == nullptr || dir->preview.startTag == 0) return 0;
    if (tag == dir->preview.startTag) return kJpegOffsetTag;
    if (tag == dir->preview.lengthTag) return kJpegLengthTag;
    return 0;
}

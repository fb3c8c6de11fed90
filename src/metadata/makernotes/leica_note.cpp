// The maker note of Leica's own later bodies (X1, X2, X Vario, T and others): "LEICA\0", a
// type byte and a NUL, then a directory whose offsets count from the note's start.
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

constexpr MakerTag kTags[] = {
    {0x0303, StoreMakerLens},
    {0x0305, StoreMakerSerialNumber},
};

constexpr MakerDirectory kDirectory{kLeicaNote, kTags};

// The type bytes of the notes laid out so.
constexpr std::string_view kTypes = "\x01\x04\x05\x06\x07\x08\x10\x1a"sv;

std::optional<NotePlace> Place(std::string_view start, std::string_view) {
    constexpr std::string_view kLeica = "LEICA\0"sv;
    constexpr std::size_t kHeaderLength = 8;
    if (start.size() < kHeaderLength || !start.starts_with(kLeica)) return std::nullopt;
    if (kTypes.find(start[kLeica.size()]) == std::string_view::npos) return std::nullopt;
    if (start[kLeica.size() + 1] != '\0') return std::nullopt;
    return NotePlace{kHeaderLength, 0, std::nullopt};
}

}  // namespace

const MakerNoteFormat kLeicaFormat{Place, kDirectory};

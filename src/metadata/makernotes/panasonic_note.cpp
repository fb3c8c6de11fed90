// Panasonic's maker note, also written by the Leica cameras that Panasonic makes: a
// directory behind the header, its offsets counted from the block's TIFF header.
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

constexpr MakerTag kTags[] = {
    {0x0051, StoreMakerLens},
    {0x0052, StoreMakerLensSerial},
};

constexpr MakerDirectory kDirectory{kPanasonicNote, kTags};

std::optional<NotePlace> Place(std::string_view start, std::string_view make) {
    if (start.starts_with("Panasonic\0\0\0"sv)) return NotePlace{12, std::nullopt, std::nullopt};
    // Leica's own bodies begin their notes alike, in another layout.
    if (start.starts_with("LEICA\0\0\0"sv) && make == "leica") {
        return NotePlace{8, std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

const MakerNoteFormat kPanasonicFormat{Place, kDirectory};

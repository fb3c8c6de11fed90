// Sigma's maker note: "SIGMA\0\0\0" or "FOVEON\0\0", two version bytes, then a directory
// whose offsets count from the block's TIFF header.
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

constexpr MakerTag kTags[] = {
    {0x0002, StoreMakerSerial},
};

constexpr MakerDirectory kDirectory{kSigmaNote, kTags};

std::optional<NotePlace> Place(std::string_view start, std::string_view) {
    if (start.starts_with("SIGMA\0\0\0"sv) || start.starts_with("FOVEON\0\0"sv)) {
        return NotePlace{10, std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

const MakerNoteFormat kSigmaFormat{Place, kDirectory};

// Minolta's maker note: a directory without a header of its own, told by the Make, whose
// offsets count from the block's TIFF header. It places the JPEG preview of JPEG and MRW
// files; the oldest bodies write notes of other layouts, which begin with text.
#include <array>
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

constexpr MakerDirectory kDirectory{kMinoltaNote, {}, {}, {0x0088, 0x0089}};

std::optional<NotePlace> Place(std::string_view start, std::string_view make) {
    if (!make.starts_with("minolta") && !make.starts_with("konica minolta")) return std::nullopt;
    constexpr std::array kOtherLayouts = {"MINOL"sv, "CAMER"sv, "MLY0"sv, "KC"sv, "+M+M"sv, "\xD7"sv};
    for (const std::string_view other : kOtherLayouts) {
        if (start.starts_with(other)) return std::nullopt;
    }
    return NotePlace{0, std::nullopt, std::nullopt};
}

}  // namespace

const MakerNoteFormat kMinoltaFormat{Place, kDirectory};

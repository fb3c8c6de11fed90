// Fujifilm's maker note: "FUJIFILM", the little-endian offset of its directory, and offsets
// counted from the note's start, always little-endian.
#include <cstddef>
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"
#include "metadata/value_decoding.h"

namespace {

using namespace std::string_view_literals;

// The lens's shortest and longest focal length and the f-numbers at them, one tag each.
template <std::size_t Part>
void StoreLensRange(std::string_view value) {
    constexpr std::size_t kRationalSize = 8;
    if (value.size() < kRationalSize) return;
    PicInfo.MakerLensRange[Part] = SignedRationalQuotient(value);
    ShowLens();
}

constexpr MakerTag kTags[] = {
    {0x1404, StoreLensRange<0>},
    {0x1405, StoreLensRange<1>},
    {0x1406, StoreLensRange<2>},
    {0x1407, StoreLensRange<3>},
};

constexpr MakerDirectory kDirectory{kFujifilmNote, kTags};

std::optional<NotePlace> Place(std::string_view start, std::string_view) {
    constexpr std::string_view kFujifilm = "FUJIFILM"sv;
    if (!start.starts_with(kFujifilm) || start.size() < kFujifilm.size() + 4) return std::nullopt;
    return NotePlace{Number32(start.substr(kFujifilm.size()), false), 0, false};
}

}  // namespace

const MakerNoteFormat kFujifilmFormat{Place, kDirectory};

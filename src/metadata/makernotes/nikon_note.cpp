// Nikon's maker note. "Nikon\0\2" is followed by a TIFF header of its own, from which the
// offsets count and which gives the note's byte order; "Nikon\0\1" by a directory whose
// offsets count from the block's header, as those of the older notes without a header.
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

// Older bodies write "NO= 30045efe" in a tag of their own.
void StoreOlderSerial(std::string_view value) {
    if (PicInfo.MakerSerialNumber.empty()) StoreMakerSerial(value);
}

constexpr MakerTag kTags[] = {
    {0x001D, StoreMakerSerial},
    {0x0084, StoreMakerLensRange},
    {0x00A0, StoreOlderSerial},
    {0x00A7, StoreShutterCount},
};

constexpr MakerDirectory kDirectory{kNikonNote, kTags};

std::optional<NotePlace> Place(std::string_view start, std::string_view make) {
    constexpr std::size_t kTiffHeader = 10;
    constexpr std::size_t kHeaderLength = 8;
    if (start.starts_with("Nikon\0\2"sv)) {
        if (start.size() < kTiffHeader + kHeaderLength) return std::nullopt;
        const std::optional<bool> bigEndian = BigEndianMark(start.substr(kTiffHeader));
        if (!bigEndian) return std::nullopt;
        const std::uint32_t first = Number32(start.substr(kTiffHeader + 4), *bigEndian);
        return NotePlace{std::int64_t{kTiffHeader} + first, kTiffHeader, bigEndian};
    }
    if (start.starts_with("Nikon\0\1"sv)) return NotePlace{8, std::nullopt, std::nullopt};
    if (make.starts_with("nikon")) return NotePlace{0, std::nullopt, std::nullopt};
    return std::nullopt;
}

}  // namespace

const MakerNoteFormat kNikonFormat{Place, kDirectory};

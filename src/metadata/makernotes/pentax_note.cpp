// Pentax's maker note. "AOC\0" with a byte-order mark counts its offsets from the block's
// TIFF header, "PENTAX \0" with one from the note's start; the oldest notes have no header.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

// The first four bytes as one big-endian number, missing bytes as 0.
std::uint32_t FourBytes(std::string_view bytes) {
    std::string four(bytes.substr(0, 4));
    four.resize(4, '\0');
    return Number32(four, true);
}

// The count is stored enciphered with the note's date and time (year, month, day; hour,
// minute, second): once all three are read, it is the exclusive or of the three and ~0.
void DecipherShutterCount() {
    const PictureInfo& info = PicInfo;
    if (info.PentaxDate.size() < 4 || info.PentaxTime.size() < 3 ||
        info.PentaxShutterCipher.size() < 4) {
        return;
    }
    PicInfo.ShutterCount = FourBytes(info.PentaxShutterCipher) ^ FourBytes(info.PentaxDate) ^
                           FourBytes(info.PentaxTime) ^ 0xFFFFFFFFu;
}

template <auto Field>
void StoreCipherPart(std::string_view value) {
    PicInfo.*Field = std::string(value);
    DecipherShutterCount();
}

using P = PictureInfo;

constexpr MakerTag kTags[] = {
    {0x0006, StoreCipherPart<&P::PentaxDate>},
    {0x0007, StoreCipherPart<&P::PentaxTime>},
    {0x005D, StoreCipherPart<&P::PentaxShutterCipher>},
    {0x0229, StoreMakerSerial},
};

constexpr MakerDirectory kDirectory{kPentaxNote, kTags};

std::optional<NotePlace> Place(std::string_view start, std::string_view make) {
    constexpr std::string_view kAoc = "AOC\0"sv;
    constexpr std::string_view kPentax = "PENTAX \0"sv;
    if (start.starts_with(kAoc)) {
        return NotePlace{6, std::nullopt, BigEndianMark(start.substr(kAoc.size()))};
    }
    if (start.starts_with(kPentax)) {
        const std::optional<bool> bigEndian = BigEndianMark(start.substr(kPentax.size()));
        if (!bigEndian) return std::nullopt;
        return NotePlace{10, 0, bigEndian};
    }
    if (make.starts_with("pentax") || make.starts_with("asahi")) {
        return NotePlace{0, std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

const MakerNoteFormat kPentaxFormat{Place, kDirectory};

// Sony's maker note: a directory behind "SONY DSC \0\0\0" or a like header, or at the note's
// start, its offsets counted from the block's TIFF header.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

// Eight digits stored with their pairs in reverse order: "03123456" is 56341203.
void StoreSerial(std::string_view value) {
    constexpr std::size_t kDigits = 8;
    std::string text = CleanText(value);
    if (text.size() == kDigits && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        text = text.substr(6, 2) + text.substr(4, 2) + text.substr(2, 2) + text.substr(0, 2);
    }
    PicInfo.MakerSerialNumber = text;
    ShowSerialNumbers();
}

constexpr MakerTag kTags[] = {
    {0x2031, StoreSerial},
};

constexpr MakerDirectory kDirectory{kSonyNote, kTags};

std::optional<NotePlace> Place(std::string_view start, std::string_view make) {
    constexpr std::string_view kHeaders[] = {"SONY DSC \0\0\0"sv, "SONY CAM \0\0\0"sv,
                                             "SONY MOBILE\0"sv};
    for (const std::string_view header : kHeaders) {
        if (start.starts_with(header)) return NotePlace{12, std::nullopt, std::nullopt};
    }
    // Other notes of Sony cameras that begin with a name are of other layouts, and so are
    // those of the phones of makes that begin with "Sony".
    if (make == "sony" && !start.starts_with("SONY"sv)) {
        return NotePlace{0, std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

const MakerNoteFormat kSonyFormat{Place, kDirectory};

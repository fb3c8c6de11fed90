// Sony's maker note: a directory behind "SONY DSC \0\0\0" or a like header, or at the note's
// start, its offsets counted from the block's TIFF header.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/clean_text.h"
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

// The camera enciphers some blocks byte by byte: a byte b below 249 is stored as b^3 mod 249,
// one of 249 to 255 as it is.
constexpr std::array<unsigned char, 256> kDeciphered = [] {
    constexpr unsigned kModulus = 249;
    std::array<unsigned char, 256> plain{};
    for (unsigned b = 0; b < plain.size(); ++b) {
        const unsigned stored = b < kModulus ? b * b * b % kModulus : b;
        plain[stored] = static_cast<unsigned char>(b);
    }
    return plain;
}();

// Bodies from July 2015 on keep the count eight bytes further on.
bool KeepsCountFurtherOn(std::string_view model) {
    constexpr std::string_view kModels[] = {
        "ILCE-6100", "ILCE-6300", "ILCE-6400", "ILCE-6500", "ILCE-6600", "ILCE-7C",
        "ILCE-7M3",  "ILCE-7RM2", "ILCE-7RM3", "ILCE-7RM4", "ILCE-7SM2", "ILCE-9",
        "ILCE-9M2",  "ILCA-99M2", "ILCE-1",    "ILCE-7SM3", "ILME-FX3",
    };
    return std::find(std::begin(kModels), std::end(kModels), model) != std::end(kModels);
}

// The shutter count: the lower three bytes, little-endian, of a 32-bit field in the
// enciphered block of shot details; the upper byte holds other things. The compacts
// ("DSC-" models) keep no count there.
void StoreShutterCount(std::string_view value) {
    constexpr std::size_t kCountAt = 50;
    constexpr std::size_t kLaterCountAt = 58;
    constexpr std::size_t kCountSize = 3;
    if (PicInfo.Model.starts_with("DSC-")) return;
    const std::size_t at = KeepsCountFurtherOn(PicInfo.Model) ? kLaterCountAt : kCountAt;
    if (value.size() < at + kCountSize) return;
    std::uint32_t count = 0;
    for (std::size_t i = kCountSize; i-- > 0;) {
        count = count << 8 | kDeciphered[static_cast<unsigned char>(value[at + i])];
    }
    PicInfo.ShutterCount = count;
}

constexpr MakerTag kTags[] = {
    {0x2031, StoreSerial},
    {0x9050, StoreShutterCount},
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

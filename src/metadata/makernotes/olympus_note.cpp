// Olympus's maker note. "OLYMPUS\0" with a byte-order mark and "OM SYSTEM\0\0\0" with one
// count their offsets from the note's start; the older "OLYMP\0" from the block's TIFF
// header. Newer bodies keep the body's and the lens's details in an equipment directory,
// and the place of the JPEG preview in a camera-settings directory (older ones in the note's
// own directory).
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

constexpr int kEquipmentTag = 0x2010;
constexpr int kCameraSettingsTag = 0x2020;

constexpr MakerTag kTags[] = {
    {0x0404, StoreMakerSerial},
    {0x101A, StoreMakerSerial},
};

constexpr MakerTag kEquipmentTags[] = {
    {0x0101, StoreMakerSerial},
    {0x0202, StoreMakerLensSerial},
    {0x0203, StoreMakerLens},
};

constexpr MakerSubDirectory kSubDirectories[] = {
    {kEquipmentTag, kOlympusEquipment},
    {kCameraSettingsTag, kOlympusCamera},
};

constexpr MakerDirectory kDirectory{kOlympusNote, kTags, kSubDirectories, {0x1036, 0x1037}};

std::optional<NotePlace> Place(std::string_view start, std::string_view) {
    constexpr std::string_view kOlympus = "OLYMPUS\0"sv;
    constexpr std::string_view kOmSystem = "OM SYSTEM\0\0\0"sv;
    if (start.starts_with(kOlympus)) {
        const std::optional<bool> bigEndian = BigEndianMark(start.substr(kOlympus.size()));
        if (!bigEndian) return std::nullopt;
        return NotePlace{12, 0, bigEndian};
    }
    if (start.starts_with(kOmSystem)) {
        const std::optional<bool> bigEndian = BigEndianMark(start.substr(kOmSystem.size()));
        if (!bigEndian) return std::nullopt;
        return NotePlace{16, 0, bigEndian};
    }
    if (start.starts_with("OLYMP\0"sv)) return NotePlace{8, std::nullopt, std::nullopt};
    return std::nullopt;
}

}  // namespace

const MakerDirectory kOlympusEquipmentDirectory{kOlympusEquipment, kEquipmentTags};
const MakerDirectory kOlympusCameraDirectory{kOlympusCamera, {}, {}, {0x0101, 0x0102}};
const MakerNoteFormat kOlympusFormat{Place, kDirectory};

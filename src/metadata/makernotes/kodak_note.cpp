// The maker note of Kodak's later cameras: a TIFF structure of its own, whose first
// directory points at a camera directory that holds the serial number.
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

constexpr int kCameraTag = 0xFC00;
constexpr std::uint32_t kTiffMagic = 42;

constexpr MakerTag kCameraTags[] = {
    {0xFA19, StoreMakerSerial},
};

constexpr MakerSubDirectory kSubDirectories[] = {{kCameraTag, kKodakCamera}};

constexpr MakerDirectory kDirectory{kKodakNote, {}, kSubDirectories};

std::optional<NotePlace> Place(std::string_view start, std::string_view make) {
    constexpr std::size_t kHeaderLength = 8;
    if (make.find("kodak") == std::string_view::npos || start.size() < kHeaderLength) {
        return std::nullopt;
    }
    const std::optional<bool> bigEndian = BigEndianMark(start);
    if (!bigEndian || Number16(start.substr(2), *bigEndian) != kTiffMagic) return std::nullopt;
    return NotePlace{Number32(start.substr(4), *bigEndian), 0, bigEndian};
}

}  // namespace

const MakerDirectory kKodakCameraDirectory{kKodakCamera, kCameraTags};
const MakerNoteFormat kKodakFormat{Place, kDirectory};

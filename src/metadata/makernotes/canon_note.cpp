// Canon's maker note: a directory at the note's start, its offsets counted from the block's
// TIFF header.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "common/text_helpers.h"
#include "metadata/makernotes/maker_items.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/store_text.h"
#include "metadata/tag_interpretation.h"
#include "metadata/value_decoding.h"

namespace {

using P = PictureInfo;

// The folder times 10000 plus the file: 1000002 is file 0002 of folder 100. Bodies that
// keep the number elsewhere write 0.
std::string FolderAndFile(std::uint32_t folder, std::uint32_t file) {
    return ZeroPadded(folder, 3) + "-" + ZeroPadded(file, 4);
}

void StoreImageNumber(std::string_view value) {
    constexpr std::uint32_t kFiles = 10000;
    const auto number = static_cast<std::uint32_t>(ReadInt32LE(value));
    PicInfo.ImageNumber =
        number == 0 ? std::string() : FolderAndFile(number / kFiles, number % kFiles);
}

// The EOS 20D and 350D keep the number in their file information instead, as the second and
// third 16-bit numbers: the folder in bits 6 to 15, the file's upper six bits in bits 0 to 5
// and its lower eight in bits 16 to 23.
void StoreFileInfoNumber(std::string_view value) {
    constexpr std::size_t kNumberAt = 2;
    constexpr std::size_t kNumberSize = 4;
    if (!PicInfo.ImageNumber.empty() || value.size() < kNumberAt + kNumberSize) return;
    const std::string model = LowerCase(PicInfo.Model);
    constexpr std::string_view kModels[] = {"eos 20d", "eos 350d", "rebel xt", "kiss digital n"};
    if (std::none_of(std::begin(kModels), std::end(kModels), [&](std::string_view name) {
            return model.find(name) != std::string::npos;
        })) {
        return;
    }
    const auto number = static_cast<std::uint32_t>(ReadInt32LE(value.substr(kNumberAt)));
    const std::uint32_t folder = (number >> 6) & 0x3FF;
    const std::uint32_t file = (number & 0x3F) << 8 | ((number >> 16) & 0xFF);
    if (folder != 0) PicInfo.ImageNumber = FolderAndFile(folder, file);
}

std::string LowerHex(std::uint32_t number, std::size_t digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(digits, '0');
    for (std::size_t i = digits; i-- > 0; number >>= 4) text[i] = kDigits[number & 0xF];
    return text;
}

// The number on the camera: ten decimal digits; six on the EOS-1D bodies; the EOS D30 writes
// the upper half in hexadecimal and the lower half in five decimal digits.
void StoreSerial(std::string_view value) {
    const std::optional<std::uint32_t> number = SingleUnsignedValue(value);
    if (!number) return;
    const std::string model = LowerCase(PicInfo.Model);
    if (model.find("eos d30") != std::string::npos) {
        constexpr std::uint32_t kLowerHalf = 0xFFFF;
        PicInfo.MakerSerialNumber = LowerHex(*number >> 16, 4) + ZeroPadded(*number & kLowerHalf, 5);
    } else if (model.find("eos-1d") != std::string::npos) {
        PicInfo.MakerSerialNumber = ZeroPadded(*number, 6);
    } else {
        PicInfo.MakerSerialNumber = ZeroPadded(*number, 10);
    }
    ShowSerialNumbers();
}

// The lens information begins with the lens's serial number, five bytes in hexadecimal.
void StoreLensSerial(std::string_view value) {
    constexpr std::size_t kSerialBytes = 5;
    if (value.size() < kSerialBytes) return;
    const std::string_view serial = value.substr(0, kSerialBytes);
    // Lenses that tell the body no serial leave zeros.
    if (serial.find_first_not_of('\0') == std::string_view::npos) return;
    std::string text;
    for (const char byte : serial) text += LowerHex(static_cast<unsigned char>(byte), 2);
    PicInfo.MakerLensSerialNumber = text;
    ShowSerialNumbers();
}

constexpr MakerTag kTags[] = {
    {0x0006, StoreText<&P::ImageType>},
    {0x0007, StoreText<&P::Firmware>},
    {0x0008, StoreImageNumber},
    {0x0009, StoreText<&P::OwnerName>},
    {0x000C, StoreSerial},
    {0x0093, StoreFileInfoNumber},
    {0x0095, StoreMakerLens},
    {0x4019, StoreLensSerial},
};

constexpr MakerDirectory kDirectory{kMakerNoteDirectory, kTags};

std::optional<NotePlace> Place(std::string_view, std::string_view make) {
    if (make != "canon") return std::nullopt;
    return NotePlace{0, std::nullopt, std::nullopt};
}

}  // namespace

const MakerNoteFormat kCanonFormat{Place, kDirectory, true};

#include "metadata/flash_description.h"

#include "metadata/value_lists.h"

namespace {

constexpr int kFirstUnknownCode = 128;
constexpr int kNoFlashFunction = 0x20;

// A part of the description, written when the code's bits under `mask` equal `bits`.
struct FlashPart {
    int mask;
    int bits;
    ValueName name;
};

// In the order the parts are written: mode, firing, return light, red-eye reduction.
constexpr FlashPart kFlashParts[] = {
    {0x18, 0x08, {"Main|SubIFDFlashModeOn", "Blitz an"}},
    {0x18, 0x10, {"Main|SubIFDFlashModeOff", "Blitz aus"}},
    {0x18, 0x18, {"Main|SubIFDFlashModeAuto", "Automatik"}},
    {0x01, 0x01, {"Main|SubIFDFlashFired", "ausgelöst"}},
    {0x01, 0x00, {"Main|SubIFDFlashNotFired", "nicht ausgelöst"}},
    {0x06, 0x04, {"Main|SubIFDFlashReturnNo", "Reflexion nicht erkannt"}},
    {0x06, 0x06, {"Main|SubIFDFlashReturnYes", "Reflexion erkannt"}},
    {0x40, 0x40, {"Main|SubIFDFlashRedEye", "Rote-Augen-Reduktion"}},
};

constexpr ValueName kNoFlash = {"Main|SubIFDFlashNone", "Kein Blitz vorhanden"};

}  // namespace

std::string FlashDescription(int code) {
    if (code >= kFirstUnknownCode || IsListed(kFlashModes, code)) {
        return ListedText(kFlashModes, code);
    }
    if (code & kNoFlashFunction) return NameText(kNoFlash);
    std::string text;
    for (const FlashPart& part : kFlashParts) {
        if ((code & part.mask) != part.bits) continue;
        if (!text.empty()) text += ", ";
        text += NameText(part.name);
    }
    return text;
}

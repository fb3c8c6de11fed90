// Finds a maker note's format, its directory and the origin of its offsets, and mends the
// origin of a note that an editor moved.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"
#include "metadata/picture_info.h"
#include "metadata/value_decoding.h"

namespace {

constexpr std::int64_t kEntrySize = 12;
constexpr std::int64_t kNextOffsetSize = 4;

struct ValuePlace {
    std::int64_t offset;  // as the entry stores it
    std::int64_t length;
};

// The places of the directory's values that stand outside their entries.
std::vector<ValuePlace> ValuePlaces(ByteSource& block, std::int64_t directory, bool bigEndian,
                                    std::int64_t& entryCount) {
    entryCount = Number16(block.View(directory, 2), bigEndian);
    // Nothing else is read while the entries are looked at: their view stays valid.
    const std::string_view entries = block.View(directory + 2, kEntrySize * entryCount);
    std::vector<ValuePlace> places;
    places.reserve(static_cast<std::size_t>(entryCount));
    for (std::int64_t i = 0; i < entryCount; ++i) {
        const std::string_view entry = entries.substr(
            static_cast<std::size_t>(kEntrySize * i), static_cast<std::size_t>(kEntrySize));
        const std::int64_t length = std::int64_t{Number32(entry.substr(4), bigEndian)} *
                                    TypeSize(static_cast<int>(Number16(entry.substr(2), bigEndian)));
        if (length > 4) places.push_back({Number32(entry.substr(8), bigEndian), length});
    }
    return places;
}

bool AllInside(const std::vector<ValuePlace>& places, std::int64_t base, std::int64_t first,
               std::int64_t total) {
    return std::all_of(places.begin(), places.end(), [&](const ValuePlace& place) {
        return RangeInside(base + place.offset - first, place.length, total);
    });
}

// An editor that moves the note keeps its offsets, which then point where the note used to
// be. When they point outside the note (or into its entries) or outside the block, the origin
// that puts the first value right behind the directory is taken, if every value then lies
// inside the block.
std::int64_t MendedBase(ByteSource& block, std::int64_t directory, std::int64_t base,
                        std::int64_t note, std::int64_t length, bool bigEndian) {
    std::int64_t entryCount = 0;
    const std::vector<ValuePlace> places = ValuePlaces(block, directory, bigEndian, entryCount);
    if (places.empty()) return base;
    // Values stand behind the entries, inside the note and the block.
    const std::int64_t entriesEnd = directory + 2 + kEntrySize * entryCount;
    if (AllInside(places, base, entriesEnd, note + length - entriesEnd) &&
        AllInside(places, base, 0, block.Size())) {
        return base;
    }
    const std::int64_t firstValue = std::min_element(places.begin(), places.end(),
                                                     [](const ValuePlace& a, const ValuePlace& b) {
                                                         return a.offset < b.offset;
                                                     })->offset;
    const std::int64_t behind = entriesEnd + kNextOffsetSize;
    const std::int64_t mended = behind - firstValue;
    return AllInside(places, mended, 0, block.Size()) ? mended : base;
}

// A note is mostly in the order its header names, or else the block's; editors that rewrite
// the block in the other order leave some notes as they were, with a mark that no longer
// holds. The other order is taken when only in it the directory fits in the note.
bool NoteOrder(ByteSource& block, std::int64_t directory, std::int64_t note, std::int64_t length,
               bool expected) {
    const std::string_view count = block.View(directory, 2);
    const auto fits = [&](bool bigEndian) {
        const std::int64_t entries = Number16(count, bigEndian);
        return entries > 0 && RangeInside(directory - note, 2 + kEntrySize * entries, length);
    };
    return fits(expected) || !fits(!expected) ? expected : !expected;
}

}  // namespace

std::optional<MakerNoteStart> FindMakerNote(ByteSource& block, std::int64_t note,
                                            std::int64_t length, std::int64_t tiffHeader,
                                            bool bigEndian, bool byMake) {
    constexpr std::int64_t kStartLength = 18;
    try {
        std::array<char, 32> room;
        std::string spill;
        const std::string_view make = byMake ? LowerCaseIn(PicInfo.Make, room, spill) : "";
        // The formats only look at the start: its view stays valid until the next read.
        const std::string_view start = block.View(note, std::min(length, kStartLength));
        for (const MakerNoteFormat* format : MakerNoteFormats()) {
            const std::optional<NotePlace> place = format->place(start, make);
            if (!place) continue;
            const std::int64_t directory = note + place->directory;
            const bool order = NoteOrder(block, directory, note, length,
                                         place->bigEndian.value_or(bigEndian));
            std::int64_t base = place->base ? note + *place->base : tiffHeader;
            if (format->mayBeShifted) base = MendedBase(block, directory, base, note, length, order);
            return MakerNoteStart{directory, base, order, format->directory.kind};
        }
    } catch (const ReadFailure&) {
        // A note whose start or directory cannot be read is left unread.
    }
    return std::nullopt;
}

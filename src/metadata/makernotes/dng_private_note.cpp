// The maker note that a DNG converter keeps in the private data of the first directory:
// Adobe's "MakN" record, which tells the note's byte order and where it stood in the original
// file, or a note that the camera wrote there with a header naming its maker.
#include <cstdint>
#include <optional>
#include <string_view>

#include "metadata/makernotes/maker_note_format.h"
#include "metadata/makernotes/maker_notes.h"

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kAdobeNote = "Adobe\0MakN"sv;
// "Adobe\0MakN", the count of the bytes that follow, the byte-order mark, the original offset.
constexpr std::size_t kAdobeHeader = kPrivateNoteHead;
constexpr std::int64_t kMarkAndOffset = 6;

}  // namespace

std::optional<PrivateNote> NoteInPrivateData(std::string_view head, std::int64_t length) {
    if (!head.starts_with(kAdobeNote)) return PrivateNote{0, length, std::nullopt};
    if (head.size() < kAdobeHeader) return std::nullopt;
    const std::optional<bool> bigEndian = BigEndianMark(head.substr(14));
    if (!bigEndian) return std::nullopt;
    const std::int64_t stored = std::int64_t{Number32(head.substr(10), true)} - kMarkAndOffset;
    const std::int64_t room = length - std::int64_t{kAdobeHeader};
    if (stored <= 0) return std::nullopt;
    return PrivateNote{kAdobeHeader, std::min(stored, room),
                       NoteOrigin{Number32(head.substr(16), true), *bigEndian}};
}

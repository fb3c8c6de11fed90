/*
 * Keeps the position and length of the first non-empty XMP and IPTC values; a nonzero stored
 * length marks each as found, so later duplicates change nothing.
 */
#include "metadata/packet_entries.h"

#include "metadata/picture_info.h"

namespace {

constexpr int kXmpTag = 700;
constexpr int kIptcTag = 33723;

}  // namespace

void NotePacketEntry(int tag, std::int64_t position, std::int64_t length) {
    // An empty entry must not claim the place: a later one with data can still fill it.
    if (length <= 0) return;
    if (tag == kXmpTag && PicInfo.XmpPacketLength == 0) {
        PicInfo.XmpPacketPosition = position;
        PicInfo.XmpPacketLength = length;
    } else if (tag == kIptcTag && PicInfo.IptcBlockLength == 0) {
        PicInfo.IptcBlockPosition = position;
        PicInfo.IptcBlockLength = length;
    }
}

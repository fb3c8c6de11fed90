// Where the first directory's XMP packet (tag 700) and IPTC block (tag 33723) lie.
#pragma once

#include <cstdint>

// Keeps the place of an entry's value in PicInfo when it is one of the two; `position` is in
// the byte source's coordinates.
void NotePacketEntry(int kind, int tag, std::int64_t position, std::int64_t length);

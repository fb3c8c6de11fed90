// Where the first directory's XMP packet (tag 700) and IPTC block (tag 33723) lie.
#pragma once

#include <cstdint>

// Keeps the place of a first directory entry's value in PicInfo when it is one of the two
// (the caller tells the directory, which every entry of the walk passes); `position` is in
// the byte source's coordinates.
void NotePacketEntry(int tag, std::int64_t position, std::int64_t length);

// The location in an EXIF block: the GPS directory, emptied in place in the copy.
#pragma once

#include <cstdint>
#include <string_view>

#include "strip/copy_edits.h"

// Adds to `edits` what removes the GPS directory of the TIFF block `block`, which lies at
// `blockAt` in the photo: every pointer to it leaves the first directory (whose entries move up,
// the freed bytes zeroed), and the GPS directory's entries and the values they point
// at become zero bytes (a GPS directory that cannot be read is left, unreachable). Nothing
// changes length. False when the block has no GPS directory.
// Fails with ReadFailure when the directories cannot be read.
bool EraseGpsDirectory(std::string_view block, std::int64_t blockAt, CopyEdits& edits);

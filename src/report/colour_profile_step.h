// The report run's step that takes the colour profile a file embeds into PicInfo.
#pragma once

#include <vector>

#include "container/container_kind.h"
#include "container/jpeg_segments.h"
#include "metadata/byte_source.h"

// Reads the embedded profile (of a JPEG file: the pieces its segments hold), takes its
// description as the colour space and shows it. A profile that cannot be read, or framing
// around it that cannot, leaves the colour space of the Exif entries: the colour space is
// an addition to the report, which must not fail on it.
void ReadColourProfile(ByteSource& file, ContainerKind kind,
                       const std::vector<IccPiece>& jpegPieces = {});

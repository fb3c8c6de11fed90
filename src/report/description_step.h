// The report run's step that takes what XMP and IPTC data say of the photo into PicInfo.
#pragma once

#include <string>

#include "container/container_kind.h"
#include "container/jpeg_segments.h"
#include "metadata/byte_source.h"

// Reads the file's IPTC block and XMP packet (of a JPEG file: at the places its segments
// tell; else as the container and the first directory's entries tell) and the XMP sidecar
// beside the photo at `path`, whose values win over the file's own. A packet that is no
// well-formed XML or is too large sets PicInfo.XmpUnreadable and is left out; framing around
// the data that cannot be read leaves the data out: these values are an addition to the
// report, which must not fail on them.
void ReadDescription(ByteSource& file, ContainerKind kind, const std::string& path,
                     const JpegSegments& jpegSegments = {});

// The report run's step that takes what XMP and IPTC data say of the photo into PicInfo,
// with the lens and serial numbers that only the XMP data give.
#pragma once

#include <string>

#include "container/container_kind.h"
#include "container/jpeg_segments.h"
#include "metadata/byte_source.h"

// Whether a reading takes in the XMP sidecar beside the photo: a copy's check compares what
// the photo's own bytes say, as the copy never carries the sidecar.
enum class SidecarReading { Read, Skipped };

// Reads the file's IPTC block and XMP packet (of a JPEG file: at the places its segments
// tell; else as the container and the first directory's entries tell) and, unless skipped,
// the XMP sidecar beside the photo at `path`, whose values win over the file's own. A packet that is no
// well-formed XML or is too large sets PicInfo.XmpUnreadable and is left out; framing around
// the data that cannot be read leaves the data out: these values are an addition to the
// report, which must not fail on them.
void ReadDescription(ByteSource& file, ContainerKind kind, const std::string& path,
                     SidecarReading sidecar, const JpegSegments& jpegSegments = {});

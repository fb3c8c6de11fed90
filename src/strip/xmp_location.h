// The location in an XMP packet: the GPS properties (exif:GPSLatitude and the like, under any
// prefix: also a drone maker's GpsLongitude), blanked with spaces so that the packet keeps its
// length and stays well-formed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/block_byte_source.h"
#include "strip/copy_edits.h"

// True for a qualified name whose local part starts with "GPS", in any case.
bool IsGpsName(std::string_view name);

// The stretches of the packet that hold a property whose local name starts with "GPS" (in any
// case): an element from its start tag to its end tag, or an attribute with its value. Nothing
// when the packet cannot be read as XML: a tag, comment or section that does not end, an end
// tag that does not match, a document type declaration.
std::optional<std::vector<FileRange>> GpsPropertyStretches(std::string_view packet);

// Adds to `edits` the spaces that blank those stretches of the packet, which lies at
// `packetAt`. False when it has none; fails with StripFailure when it cannot be read.
bool BlankGpsProperties(std::string_view packet, std::int64_t packetAt, CopyEdits& edits);

// True for a HDR gain map's own XMP, which the HDR picture needs to be shown right.
bool IsGainMapXmp(std::string_view packet);

// A well-formed packet of no property, `length` bytes long (spaces when that is too short).
std::string EmptyXmpPacket(std::size_t length);

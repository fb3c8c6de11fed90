// What of an EXIF block a copy without metadata keeps: what the picture needs to be shown
// right, the orientation and the colour space (with its interoperability index).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A new TIFF block in the byte order of `block` holding only the orientation entry of its
// first directory, the colour-space entry of its Exif directory and the index entry of its
// interoperability directory, as they stand there. Nothing when the block has none of them.
// Fails with ReadFailure when the directories cannot be read.
std::optional<std::string> EssentialExif(std::string_view block);

// The smallest TIFF block: a first directory without entries.
std::string EmptyTiffBlock(bool bigEndian);

// What `block` keeps (or an empty block), then zero bytes up to the old length, for a block
// that is overwritten in place so that no offset around it changes.
std::string EssentialExifOfSameLength(std::string_view block);

// The file name extensions of the photo files Fotoskop reads, for the open dialog's filter,
// drops, stepping to the previous or next photo and folder reports.
#pragma once

#include <span>
#include <string>
#include <string_view>

// With their leading dot, in lower case.
std::span<const std::string_view> SupportedExtensions();

// The extensions as the patterns of a file dialog's filter: "*.jpg;*.jpeg;...".
std::string SupportedPatterns();

// True when the file name (or path) ends with one of the extensions, letter case ignored.
bool HasSupportedExtension(std::string_view fileName);

// True when it ends with one of the JPEG extensions .jpg, .jpeg and .jpe, letter case ignored.
bool HasJpegExtension(std::string_view fileName);

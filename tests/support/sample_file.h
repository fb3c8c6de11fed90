// The sample picture shipped as samples/sample.jpg, built in code so that it can be checked.
#pragma once

#include <string>

namespace fixture {

// A little-endian Canon file: first directory, thumbnail directory with its picture, Exif
// directory and maker note, GPS directory, then the picture itself.
std::string SampleJpeg();

}  // namespace fixture

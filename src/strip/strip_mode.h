// What a copy for sharing leaves out.
#pragma once

enum class StripMode {
    Location,     // the GPS directory and the XMP GPS properties
    AllMetadata,  // everything but what the picture needs to be shown right
};

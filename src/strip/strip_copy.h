// A copy of a photo for sharing, written beside others but never over one, checked by
// reading it again before it gets its name.
#pragma once

#include <string>

#include "strip/copy_writer.h"
#include "strip/strip_mode.h"

enum class StripOutcome {
    Copied,
    Refused,  // a raw or TIFF file, no photo file, a name already taken, the photo's own path
    Failed,   // the photo could not be read or the copy not be written or checked
};

struct StripResult {
    StripOutcome outcome = StripOutcome::Failed;
    std::string reason;  // for the user, when not copied
};

// Whether a file already at the target is replaced: only when the user said yes to it.
enum class ExistingFile { Kept, Replaced };

// Writes the copy of the photo at `photo` (a full path) to the full path `target`, never
// the photo's own. The photo is only read. Nothing is left at `target` or in its folder
// unless the result is Copied.
StripResult WriteStrippedCopy(const std::string& photo, const std::string& target,
                              StripMode mode, CopyWriter& writer = FileSystemWriter(),
                              ExistingFile existing = ExistingFile::Kept);

#include "platform/platform.h"

namespace platform {

// A Windows process has one handle table for all its threads.
bool TakeOwnFileTable() { return false; }

}  // namespace platform

#include <sched.h>

#include "platform/platform.h"

namespace platform {

bool TakeOwnFileTable() {
#ifdef CLONE_FILES
    return unshare(CLONE_FILES) == 0;
#else
    return false;
#endif
}

}  // namespace platform

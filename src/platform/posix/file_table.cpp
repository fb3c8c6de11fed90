/*
 * Gives the calling thread its own descriptor table and reads the process's limit on open files.
 */
#include <sched.h>
#include <sys/resource.h>

#include "platform/platform.h"

namespace platform {

bool TakeOwnFileTable() {
#ifdef CLONE_FILES
    return unshare(CLONE_FILES) == 0;
#else
    return false;
#endif
}

std::optional<std::size_t> OpenFileLimit() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    // The soft limit, which is the one the system enforces.
    return static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace platform

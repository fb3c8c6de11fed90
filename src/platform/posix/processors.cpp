#include <sched.h>

#include <algorithm>
#include <thread>

#include "platform/platform.h"

namespace platform {

std::size_t UsableProcessorCount() {
    // One call, where the count of all processors reads a file of the system; and a run
    // limited to some processors takes no threads for the others.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) return static_cast<std::size_t>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace platform

#include <windows.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "platform/platform.h"

namespace platform {

std::size_t UsableProcessorCount() {
    // A run limited to some processors takes no threads for the others.
    DWORD_PTR allowed = 0;
    DWORD_PTR present = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &allowed, &present) && allowed != 0) {
        return static_cast<std::size_t>(std::popcount(static_cast<std::uintptr_t>(allowed)));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace platform

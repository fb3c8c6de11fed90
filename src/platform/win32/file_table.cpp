#include "platform/platform.h"

namespace platform {

// A Windows process has one handle table for all its threads.
bool TakeOwnFileTable() { return false; }

// Its handles run to millions.
std::optional<std::size_t> OpenFileLimit() { return std::nullopt; }

}  // namespace platform

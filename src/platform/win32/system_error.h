// The system's own words for an error code.
#pragma once

#include <string>

namespace platform {

// The message the system has for the error code (GetLastError), without its line end; the
// number itself when the system has none.
std::string SystemErrorText(unsigned long code);

}  // namespace platform

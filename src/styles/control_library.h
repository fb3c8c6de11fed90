// Registration of a control library from the system folder at start-up.
#pragma once

#include <string>

// The system folder, ending in one backslash; empty when it cannot be learnt.
std::string SystemDir();

// Runs "DllRegisterServer" (register) or "DllUnregisterServer" of SystemDir() + name on a
// thread of its own and waits up to 10,000 ms; true when the entry ran to its end in time.
bool RegisterControlLibrary(const std::string& name, bool register_);

// As RegisterControlLibrary, for the library at the full path `path`, with the given wait.
bool RunRegistrationEntry(const std::string& path, bool register_, unsigned long timeoutMs);

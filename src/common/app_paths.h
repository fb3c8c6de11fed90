// Where the running program lives.
#pragma once

#include <string>

// The folder of the running executable, ending in one path separator. Set by start-up.
extern std::string AppDir;

// The folder of the running executable, ending in one path separator, from the platform.
std::string ExecutableDir();
// The file name of the running executable without its extension.
std::string ExecutableBaseName();

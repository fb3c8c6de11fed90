// Starting the running program once more.
#pragma once

// Starts the running executable by its full path, quoted, with this process's arguments, each
// quoted, as a normal window; false when the process cannot be started.
bool StartNewInstance();

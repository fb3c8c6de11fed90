// The program's start: settings, visual styles, language, then the main window until it closes.
#pragma once

#include <windows.h>

// Runs the program; its result is the process's exit code.
int Main(HINSTANCE instance);

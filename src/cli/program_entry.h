// The start of a command-line tool: its arguments as UTF-8 texts and its console streams.
#pragma once

#include <string>
#include <vector>

#include "cli/text_sink.h"

using ToolRun = int (*)(const std::vector<std::string>& arguments, TextSink& out, TextSink& err);

// Runs the tool with the arguments behind the program's name and returns its exit status.
#ifdef _WIN32
int RunTool(ToolRun run, int argc, wchar_t** argv);
#else
int RunTool(ToolRun run, int argc, char** argv);
#endif

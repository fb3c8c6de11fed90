// fotoskop-report: prints the report of each file named on the command line.
#pragma once

#include <string>
#include <vector>

#include "cli/text_sink.h"

// Exit status: 0 when every report ended normally, 1 when any ended with an error or the
// not-readable line, 2 for a usage error.
int RunCli(const std::vector<std::string>& arguments, TextSink& out, TextSink& err);

// fotoskop-strip: writes copies of photos without their location or without any metadata.
#pragma once

#include <string>
#include <vector>

#include "cli/text_sink.h"
#include "strip/copy_writer.h"

// Exit status: 0 when every file was copied, 1 when any was not, 2 for a usage error.
int RunStripCli(const std::vector<std::string>& arguments, TextSink& out, TextSink& err,
                CopyWriter& writer = FileSystemWriter());

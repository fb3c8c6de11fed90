// Whether a text is JSON, by a parser of its own that refuses anything else (invalid UTF-8
// and unescaped control characters included).
#pragma once

#include <string>

bool IsJson(const std::string& text);

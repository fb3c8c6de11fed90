/*
 * Uses the library's accept, which returns false on malformed input instead of throwing.
 */
#include "json_check.h"

#include <nlohmann/json.hpp>

bool IsJson(const std::string& text) { return nlohmann::json::accept(text); }

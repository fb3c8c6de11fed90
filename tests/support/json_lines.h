// Reads the program's JSON output back with a JSON parser of its own, which refuses anything
// that is not JSON (invalid UTF-8 and unescaped control characters included).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fixture {

// Keeps the members in the order they were written.
using Json = nlohmann::ordered_json;

// Throws when `text` is not JSON.
Json ParseJson(const std::string& text);

// Each line of `text`, every one of which ends with `lineEnd`, as one JSON value. Throws when
// a line is not JSON or the text does not end with a line end.
std::vector<Json> ParseJsonLines(const std::string& text, const std::string& lineEnd = "\n");

// The names of the object's members in their order.
std::vector<std::string> Keys(const Json& object);

}  // namespace fixture

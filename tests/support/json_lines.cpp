#include "support/json_lines.h"

#include <stdexcept>

namespace fixture {

Json ParseJson(const std::string& text) { return Json::parse(text); }

std::vector<Json> ParseJsonLines(const std::string& text, const std::string& lineEnd) {
    std::vector<Json> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(lineEnd, start);
        if (end == std::string::npos) throw std::runtime_error("last line without its end");
        const std::string line = text.substr(start, end - start);
        // A line end of LF alone leaves no CR inside a line, and one of CR LF no LF.
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw std::runtime_error("line end inside a line");
        }
        lines.push_back(ParseJson(line));
        start = end + lineEnd.size();
    }
    return lines;
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

}  // namespace fixture

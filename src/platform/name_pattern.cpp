#include "platform/folders.h"

#include "platform/utf8.h"

namespace platform {

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

// The length of the UTF-8 character at the start of `text`, so that "?" takes one character.
std::size_t FirstCharLength(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && IsUtf8Continuation(text[length])) ++length;
    return length;
}

}  // namespace

bool MatchesNamePattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with one back-up point: the last "*" seen and where its run ended.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += FirstCharLength(name.substr(n));
        } else if (p < pattern.size() && FoldAscii(pattern[p]) == FoldAscii(name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern;
            starName += FirstCharLength(name.substr(starName));
            n = starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace platform

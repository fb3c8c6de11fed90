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

// Whether the name ends with the ASCII tail, letter case aside.
bool EndsWithFolded(std::string_view name, std::string_view tail) {
    if (name.size() < tail.size()) return false;
    name.remove_prefix(name.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (FoldAscii(name[i]) != FoldAscii(tail[i])) return false;
    }
    return true;
}

bool IsPlainAsciiTail(std::string_view tail) {
    for (const char c : tail) {
        if (c == '*' || c == '?' || (c & 0x80) != 0) return false;
    }
    return true;
}

}  // namespace

bool MatchesNamePattern(std::string_view name, std::string_view pattern) {
    // Every name, as a walk lists a folder's entries.
    if (pattern == "*") return true;
    // A star and a plain tail, as in "*.xmp", the pattern of every folder listing of a run:
    // the name's end decides, as the matching below finds.
    if (pattern.starts_with('*') && IsPlainAsciiTail(pattern.substr(1))) {
        return EndsWithFolded(name, pattern.substr(1));
    }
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

#include "app/windows/link_target.h"

#include <algorithm>

#include "common/text_helpers.h"

namespace {

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

bool HasAnyOf(std::string_view text, std::string_view characters) {
    return std::any_of(text.begin(), text.end(), [characters](char c) {
        return IsControl(c) || characters.find(c) != std::string_view::npos;
    });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && LowerCase(text.substr(0, start.size())) == start;
}

// Windows drops trailing dots and blanks from a path part, so "..." and ".. " climb as ".." does.
bool ClimbsUp(std::string_view part) {
    const bool onlyDotsAndBlanks =
        std::all_of(part.begin(), part.end(), [](char c) { return c == '.' || c == ' '; });
    return onlyDotsAndBlanks && std::count(part.begin(), part.end(), '.') >= 2;
}

}  // namespace

std::optional<std::string> WebLinkTarget(std::string_view text) {
    // A blank or a quote could end the address inside the browser's command line.
    if (HasAnyOf(text, " \"")) return std::nullopt;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithIgnoringCase(text, scheme)) return std::string(text);
    }
    if (StartsWithIgnoringCase(text, "www.")) return "http://" + std::string(text);
    return std::nullopt;
}

std::optional<std::string> MailLinkTarget(std::string_view address, std::string_view subject) {
    const std::size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos || HasAnyOf(address, "?&% \"'"))
        return std::nullopt;
    return "mailto:" + std::string(address) + "?subject=" + std::string(subject);
}

bool StaysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '\\' || name.front() == '/') return false;
    // A drive, and on NTFS a stream of another file.
    if (name.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        if (ClimbsUp(name.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

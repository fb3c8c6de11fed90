// The program's own profile file, kept the way the Windows profile functions keep theirs:
// the file is read and written whole, lines end in CR LF, only the line of the key changes.
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/profile.h"

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Letter case of Windows-1252 bytes, as the profile functions ignore it.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) !=
            FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The lines of the file without their endings (CR LF, LF or a lone CR at the end).
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a key lives: the index of its line, or where a new key of the section goes.
struct Place {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    std::size_t insertAt = 0;  // after the last non-blank line of the section
};

Place FindKey(const std::vector<std::string>& lines, std::string_view section,
              std::string_view key) {
    Place place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i])) {
            if (inSection) break;
            inSection = SameName(*name, section);
            if (inSection) {
                place.sectionLine = i;
                place.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(lines[i]).empty()) place.insertAt = i + 1;
        const auto entry = SplitKeyLine(lines[i]);
        if (entry && SameName(entry->key, key)) {
            place.keyLine = i;
            return place;
        }
    }
    return place;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A value in matching quotes is given without them.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string ReadProfileValue(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    const std::string sectionBytes = EncodeCodePage(Trim(section));
    const std::string keyBytes = EncodeCodePage(Trim(key));
    std::string value;
    const std::optional<std::string> file = ReadFile(path);
    const std::vector<std::string> lines = file ? SplitLines(*file) : std::vector<std::string>{};
    const Place place = FindKey(lines, sectionBytes, keyBytes);
    if (place.keyLine) {
        value = std::string(Unquote(SplitKeyLine(lines[*place.keyLine])->value));
    } else {
        const std::string fallback = EncodeCodePage(defaultValue);
        value = fallback.substr(0, fallback.find_last_not_of(' ') + 1);
    }
    if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
    return DecodeCodePage(value);
}

bool WriteProfileValue(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    const std::string sectionBytes = EncodeCodePage(Trim(section));
    const std::string keyBytes = EncodeCodePage(Trim(key));
    if (sectionBytes.empty() || keyBytes.empty()) return false;
    const std::optional<std::string> file = ReadFile(path);
    std::vector<std::string> lines = file ? SplitLines(*file) : std::vector<std::string>{};
    const Place place = FindKey(lines, sectionBytes, keyBytes);
    const std::string valueBytes = EncodeCodePage(value);
    if (place.keyLine) {
        std::string& line = lines[*place.keyLine];
        line = std::string(SplitKeyLine(line)->key) + "=" + valueBytes;
    } else if (place.sectionLine) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.insertAt),
                     keyBytes + "=" + valueBytes);
    } else {
        lines.push_back("[" + sectionBytes + "]");
        lines.push_back(keyBytes + "=" + valueBytes);
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace platform

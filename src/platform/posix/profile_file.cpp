// The program's own profile file, kept the way the Windows profile functions keep theirs:
// the file is read and written whole, lines end in CR LF, only the line of the key changes.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

enum class FileState { Missing, Read, Unreadable };

// The file's bytes into `bytes`. A file that is there but cannot be read (no read permission
// for the user, or none for anyone, as the attributes treat write permission) is kept apart
// from a missing one, so that it is never written over.
FileState ReadFileBytes(const std::string& path, std::string& bytes, struct stat& status) {
    bytes.clear();
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? FileState::Missing
                                                                 : FileState::Unreadable;
    if (!S_ISREG(status.st_mode) || (status.st_mode & 0444) == 0 || access(path.c_str(), R_OK) != 0)
        return FileState::Unreadable;
    return ReadWholeFile(path, bytes) ? FileState::Read : FileState::Unreadable;
}

bool IsReadOnly(const struct stat& status, const std::string& path) {
    return (status.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the file whole or not at all: the bytes go to a new file beside it, which then takes
// its place. `mode` is the old file's, or nothing for a new file.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = path + "." + std::to_string(getpid()) + "-" +
                                      std::to_string(attempt) + ".tmp";
        const int descriptor =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) return false;
        bool whole = (!mode || fchmod(descriptor, *mode) == 0) && WriteAll(descriptor, bytes) &&
                     fsync(descriptor) == 0;
        whole = close(descriptor) == 0 && whole;
        if (whole && rename(temporary.c_str(), path.c_str()) == 0) return true;
        unlink(temporary.c_str());
        return false;
    }
    return false;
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
    std::string file;
    struct stat status;
    const std::vector<std::string> lines = ReadFileBytes(path, file, status) == FileState::Read
                                               ? SplitLines(file)
                                               : std::vector<std::string>{};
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

namespace {

// Lets `change` edit the file's lines and writes them back whole when it changed them; false
// when the file cannot be read or written.
template <typename Change>
bool ChangeLines(const std::string& path, Change change) {
    std::string file;
    struct stat status;
    const FileState state = ReadFileBytes(path, file, status);
    if (state == FileState::Unreadable) return false;
    if (state == FileState::Read && IsReadOnly(status, path)) return false;
    std::vector<std::string> lines = SplitLines(file);
    if (!change(lines)) return true;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return ReplaceFile(path, bytes,
                       state == FileState::Read ? std::optional<mode_t>(status.st_mode & 07777)
                                                : std::nullopt);
}

// The key's line set to `value`, or taken out when there is none.
bool ChangeKeyLine(const std::string& path, std::string_view section, std::string_view key,
                   std::optional<std::string_view> value) {
    const std::string sectionBytes = EncodeCodePage(Trim(section));
    const std::string keyBytes = EncodeCodePage(Trim(key));
    if (sectionBytes.empty() || keyBytes.empty()) return false;
    return ChangeLines(path, [&](std::vector<std::string>& lines) {
        const Place place = FindKey(lines, sectionBytes, keyBytes);
        const std::string valueBytes = EncodeCodePage(value.value_or(""));
        if (!value) {
            if (!place.keyLine) return false;
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*place.keyLine));
        } else if (place.keyLine) {
            std::string& line = lines[*place.keyLine];
            line = std::string(SplitKeyLine(line)->key) + "=" + valueBytes;
        } else if (place.sectionLine) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.insertAt),
                         keyBytes + "=" + valueBytes);
        } else {
            lines.push_back("[" + sectionBytes + "]");
            lines.push_back(keyBytes + "=" + valueBytes);
        }
        return true;
    });
}

}  // namespace

bool WriteProfileValue(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return ChangeKeyLine(path, section, key, value);
}

bool RemoveProfileKey(const std::string& path, std::string_view section, std::string_view key) {
    return ChangeKeyLine(path, section, key, std::nullopt);
}

bool RemoveProfileSection(const std::string& path, std::string_view section) {
    const std::string sectionBytes = EncodeCodePage(Trim(section));
    if (sectionBytes.empty()) return false;
    return ChangeLines(path, [&](std::vector<std::string>& lines) {
        const auto isHeader = [](const std::string& line) { return SectionName(line).has_value(); };
        const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            const auto name = SectionName(line);
            return name && SameName(*name, sectionBytes);
        });
        if (first == lines.end()) return false;
        lines.erase(first, std::find_if(first + 1, lines.end(), isHeader));
        return true;
    });
}

}  // namespace platform

// Reading language files: the line reading and line rules that the text table and the
// language menu share.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

// The folder of the language files: AppDir + "Language" + one path separator.
std::string LanguageFolder();

// A line longer than this (in bytes, without its line end) is no text anyone wrote by hand:
// it is skipped whole, so that a file of any size is read in little memory.
inline constexpr std::size_t kMaxLanguageLine = 64 * 1024;

// The lines of a language file, one by one, as the bytes the file holds. A line ends at CR LF
// or at a lone CR; a lone LF is an ordinary character of its line; the last line needs no
// line end. Reading stops after `byteLimit` bytes: a line the limit cuts off is not given.
class LanguageLineReader {
public:
    explicit LanguageLineReader(const std::string& path,
                                std::uint64_t byteLimit = std::numeric_limits<std::uint64_t>::max());

    // The next line into `line`; false at the end of the file, at the limit or at a failure.
    bool Next(std::string& line);
    // True when the file could not be opened or a read failed; the line a failure cut off is
    // not given.
    bool Failed() const { return failed_; }

private:
    bool Fill();

    platform::InputFile file_;
    std::uint64_t byteLimit_;
    std::uint64_t offset_ = 0;  // where the next read starts
    std::string buffer_;
    std::size_t start_ = 0;     // where the unread part of buffer_ begins
    std::size_t scan_ = 0;      // how far that part is known to hold no line end
    bool skipping_ = false;     // inside an overlong line
    bool atEnd_ = false;
    bool cutOff_ = false;       // the limit stopped reading before the end of the file
    bool failed_ = false;
};

// The two sides of the first "=" of an entry line; the key is not trimmed.
struct LanguageFileEntry {
    std::string_view key;
    std::string_view value;
};

// The entry a line holds once its leading spaces are removed; nothing for an empty line, a
// comment line (";", "#", "*" or "'" first) or a line without "=".
std::optional<LanguageFileEntry> ParseLanguageLine(std::string_view line);

enum class LanguageFileEnd { Complete, Stopped, Failed };

// Hands each entry of the language file to `take`, in file order, as text decoded through the
// code page of the file's first Charset entry (wherever it stands; the ANSI code page without
// one). Reading stops when `take` gives false (Stopped), at the end of the file or at
// `byteLimit` (Complete), or at a failure (Failed; the entries before it were handed over).
LanguageFileEnd ReadLanguageEntries(
    const std::string& path, const std::function<bool(const LanguageFileEntry&)>& take,
    std::uint64_t byteLimit = std::numeric_limits<std::uint64_t>::max());

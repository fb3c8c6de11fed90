#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command line read left to right, as both tools take it: an argument without a leading "-",
// a lone "-", the empty argument and every argument after "--" name files; the rest are options.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    // The next option, after the file names before it went into files; nothing at the end.
    std::optional<std::string_view> NextOption(std::vector<std::string>& files);

    // True when the option just read is NAME (or SHORT_NAME) with its value behind it, or is
    // "NAME=VALUE"; value then holds it, or nothing when the command line ends after NAME.
    bool TakesValue(std::string_view name, std::string_view shortName,
                    std::optional<std::string>& value);

    // The usage error of the option just read, which no tool knows; its control characters
    // never reach the terminal.
    std::string UnknownOption() const;

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    bool onlyFiles_ = false;
};

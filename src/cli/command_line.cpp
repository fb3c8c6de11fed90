/*
 * Sorts arguments into file names and options through one shared cursor, next_. TakesValue and
 * UnknownOption look back at the argument before it, so call them only after NextOption has
 * returned an option, and no more once TakesValue has taken a value.
 */
#include "cli/command_line.h"

#include "report/plain_text.h"

std::optional<std::string_view> CommandLine::NextOption(std::vector<std::string>& files) {
    while (next_ < arguments_.size()) {
        const std::string& argument = arguments_[next_++];
        if (onlyFiles_ || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            onlyFiles_ = true;
        } else {
            return argument;
        }
    }
    return std::nullopt;
}

bool CommandLine::TakesValue(std::string_view name, std::string_view shortName,
                             std::optional<std::string>& value) {
    const std::string_view option = arguments_[next_ - 1];
    if (option == name || (!shortName.empty() && option == shortName)) {
        value.reset();
        if (next_ < arguments_.size()) value = arguments_[next_++];
        return true;
    }
    // With the name "--out", "--out=a=b" gives "a=b" and "--out=" an empty value; "--output" fails
    // the test for '='.
    if (option.size() > name.size() && option.substr(0, name.size()) == name &&
        option[name.size()] == '=') {
        value = std::string(option.substr(name.size() + 1));
        return true;
    }
    return false;
}

std::string CommandLine::UnknownOption() const {
    return "unknown option " + PlainText(arguments_[next_ - 1]);
}

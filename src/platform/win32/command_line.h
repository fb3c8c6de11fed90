// The program's own command line, read and passed on as the system splits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments the program was started with, without the program's own name, as
// CommandLineToArgvW splits the wide command line.
std::vector<std::wstring> ProgramArguments();

// The argument quoted so that CommandLineToArgvW gives it back unchanged: in double quotes,
// with every quote and the backslashes before a quote or the closing quote doubled as needed.
std::wstring QuotedArgument(std::wstring_view argument);

// The arguments quoted one by one, each after a blank: what follows the program's name.
std::wstring QuotedArguments(const std::vector<std::wstring>& arguments);

}  // namespace platform

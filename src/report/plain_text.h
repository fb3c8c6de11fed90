// Texts from files as the plain report shows them. A control character of a file's text, or
// of a file name, would reach the terminal or the window as it is: an ESC that clears the
// screen, a CR that starts a forged line. The JSON record escapes them instead.
#pragma once

#include <span>
#include <string>
#include <string_view>

// True when `text` is UTF-8 without control characters (U+0000 to U+001F, U+007F to U+009F).
bool IsPlainText(std::string_view text);

// `text` with each control character, line ends included, and each byte that is not UTF-8
// replaced by U+FFFD.
std::string PlainText(std::string_view text);

// AppendLangText with each value made plain text: the report's own line ends are the only
// ones in a report line.
void AppendPlainValues(std::string& out, std::string_view key, std::string_view defaultText,
                       std::span<const std::string_view> values);
// The same for the one value of most report lines.
void AppendPlainValue(std::string& out, std::string_view key, std::string_view defaultText,
                      std::string_view value);

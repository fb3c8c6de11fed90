// What the about dialog's links may hand to the shell. The addresses come from language
// files, which anyone can hand a user, so none of them may choose what the shell runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The address a web link opens: an http:// or https:// address as it is, one that starts with
// "www." with "http://" put before it; nothing for any other text or for one with blanks,
// quotes or control characters.
std::optional<std::string> WebLinkTarget(std::string_view text);

// "mailto:", the address, "?subject=", the subject; nothing when the address is no plain
// e-mail address (one "@" between two non-empty parts, no "?", "&", "%", blanks, quotes or
// control characters), so that it cannot add headers, a body or attachments.
std::optional<std::string> MailLinkTarget(std::string_view address, std::string_view subject);

// True when a file name, appended to a folder, names a file in that folder or below it: no
// drive, no leading separator (which also rules out UNC forms) and no ".." part.
bool StaysInFolder(std::string_view name);

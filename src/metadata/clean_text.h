// The texts of EXIF values: the picture's and camera's texts, the maker notes' and the
// comment.
#pragma once

#include <string>
#include <string_view>

// The value up to its first NUL, without leading and trailing spaces. Bytes that are valid
// UTF-8 with at least one character beyond ASCII are read as UTF-8 (as phones and today's
// programs write); any others one character per byte through the ANSI code page.
std::string CleanText(std::string_view value);
// CleanText written into `text`, in the room it has: the record's texts keep theirs from
// file to file.
void AssignCleanText(std::string& text, std::string_view value);

// The UTF-16 text of a comment with the UNICODE character code, up to its first NUL and
// without leading and trailing spaces. A byte-order mark at its start sets the byte order;
// otherwise it is the block's. An unpaired surrogate becomes U+FFFD, a last odd byte is left
// out.
std::string Utf16Text(std::string_view bytes, bool bigEndian);

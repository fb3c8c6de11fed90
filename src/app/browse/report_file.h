// The report saved as a text file.
#pragma once

#include <string>
#include <string_view>

// The name the save dialog proposes for the report of the photo at `photoPath`: the photo's
// name without its extension, and ".txt".
std::string ReportFileName(const std::string& photoPath);

// The file's bytes: a UTF-8 byte-order mark, then the text in UTF-8 with every line ending in
// CR LF (a lone CR or LF that an edit left counts as a line end too).
std::string ReportFileBytes(std::wstring_view text);

// Writes the text as a report file at `path`, replacing a file there; 0 when it is there
// whole, otherwise the system's error code, and the file that was there is left as it was.
unsigned long SaveReportFile(const std::string& path, std::wstring_view text);

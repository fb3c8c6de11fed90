/*
 * Proposes a name for a saved report, builds its bytes and hands them to WriteFileWhole.
 */
#include "app/browse/report_file.h"

#include "common/file_helpers.h"
#include "platform/win32/file_write.h"
#include "platform/win32/wide_text.h"

std::string ReportFileName(const std::string& photoPath) {
    const std::string name = FileNameOf(photoPath);
    // Only the last dot counts: "a.b.jpg" gives "a.b.txt", and a name without a dot just gets
    // ".txt" added.
    const std::size_t dot = name.rfind('.');
    // A name that is all extension (".jpg") keeps it.
    return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + ".txt";
}

std::string ReportFileBytes(std::wstring_view text) {
    std::wstring lines;
    lines.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            lines += L"\r\n";
            // The LF of a CR LF pair is skipped here, so that the pair stays one line end and does
            // not become two.
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            lines += c;
        }
    }
    return "\xEF\xBB\xBF" + platform::WideToUtf8(lines);
}

unsigned long SaveReportFile(const std::string& path, std::wstring_view text) {
    return platform::WriteFileWhole(path, ReportFileBytes(text), true);
}

// The line end of the report texts: CR LF, as the window's text field shows them, unless a
// tool that writes them asks for another for as long as it runs.
#pragma once

#include <string_view>

std::string_view ReportLineEnd();

// Sets the line end of the reports made while it lives; the one before comes back after it.
// Made before the reporting threads start, which only read it.
class ReportLineEndScope {
public:
    explicit ReportLineEndScope(std::string_view lineEnd);
    ~ReportLineEndScope();
    ReportLineEndScope(const ReportLineEndScope&) = delete;
    ReportLineEndScope& operator=(const ReportLineEndScope&) = delete;

private:
    std::string_view before_;
};

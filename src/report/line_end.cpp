/*
 * One line end is kept for all reports; scopes swap it and must end in reverse order of their
 * making.
 */
#include "report/line_end.h"

namespace {

std::string_view lineEnd = "\r\n";

}  // namespace

std::string_view ReportLineEnd() { return lineEnd; }

ReportLineEndScope::ReportLineEndScope(std::string_view wanted) : before_(lineEnd) {
    lineEnd = wanted;
}

ReportLineEndScope::~ReportLineEndScope() { lineEnd = before_; }

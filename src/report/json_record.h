// The JSON record of one file: what its report found, for scripts.
#pragma once

#include <string>

#include "metadata/picture_info.h"
#include "report/report_run.h"

// One JSON object on one line, without a line end: the file's path, size, format, status and
// error line, and for a complete report the record's values that the file has, as stored, in
// a fixed order of keys.
std::string JsonRecord(const std::string& path, const ReportResult& report,
                       const PictureInfo& info);

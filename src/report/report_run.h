// The report run: one file to the finished report text.
#pragma once

#include <optional>
#include <string>

#include "container/container_kind.h"

enum class ReportEnding {
    Complete,     // every section written
    CheckFailed,  // a framing check's error line, then the not-readable line
    NotReadable,  // the not-readable line after what was built before the failure
};

struct ReportResult {
    std::string text;  // every line ends with CR LF
    ReportEnding ending = ReportEnding::NotReadable;
    // The container the file was read as; nothing when the file could not be opened.
    std::optional<ContainerKind> container;
};

// Clears PicInfo, reads the file at the full path `path` and builds its report.
ReportResult RunReport(const std::string& path);

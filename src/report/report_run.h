// The report run: one file to the finished report text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "container/container_kind.h"
#include "platform/platform.h"
#include "report/description_step.h"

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
    // The file's size in bytes, when the report shows it.
    std::optional<std::uint64_t> size;
    // Where the error line stands in `text`, without its line end: the framing check's line,
    // or else the not-readable line. Nothing for a complete report.
    std::size_t errorLineStart = 0;
    std::size_t errorLineLength = 0;
    // The language key and German text of the error line.
    std::string_view errorKey;
    std::string_view errorDefault;
};

// Clears PicInfo, reads the file at the full path `path` and builds its report.
ReportResult RunReport(const std::string& path, SidecarReading sidecar = SidecarReading::Read);
// The same for the file at `path` already opened as `file`.
ReportResult RunReport(const std::string& path, platform::InputFile& file,
                       SidecarReading sidecar = SidecarReading::Read);

// The report `shown` of the file at `path` written again from what its run left (PicInfo and
// `shown`), in the language active now, PicInfo's worded texts included; the file is not read
// again.
ReportResult RebuildReport(const std::string& path, const ReportResult& shown);

// The text of the report's error line; empty for a complete report.
std::string_view ErrorLine(const ReportResult& report);

// What the report of a copy must show: the photo's report less what the copy leaves out.
#pragma once

#include "metadata/picture_info.h"
#include "report/report_run.h"
#include "strip/strip_mode.h"

// A report's record and how it ended, and the bytes of the thumbnail it found: a copy may
// hold it elsewhere (a PNG text chunk before it grew or shrank), but holds the same.
struct ReadRecord {
    PictureInfo record;
    ReportEnding ending = ReportEnding::NotReadable;
    std::string thumbnail;
};

// Reads the file at `path` as the report does, but without the XMP sidecar beside it: a copy
// never carries the sidecar, so a photo and its copy are compared by their own bytes.
ReadRecord ReadFileRecord(const std::string& path);

// True when the copy's reading is the photo's less the GPS position (StripMode::Location), or
// holds nothing but the orientation and the colour space (StripMode::AllMetadata).
bool CopyReadsAsExpected(const ReadRecord& photo, const ReadRecord& copy, StripMode mode);

// The picture, camera, camera-settings, description and GPS sections of the report.
#pragma once

#include <string>

#include "metadata/picture_info.h"

// The sections built from `info`, every line ended by CR LF; the GPS section only when it
// has a line.
std::string ReportSections(const PictureInfo& info);
// Appends them to `out`.
void AppendReportSections(const PictureInfo& info, std::string& out);
// Appends an empty line and the description section, when it has a line.
void AppendDescriptionSection(const PictureInfo& info, std::string& out);

// The picture, camera and camera-settings sections of the report.
#pragma once

#include <string>

#include "metadata/picture_info.h"

// The three sections built from `info`, every line ended by CR LF.
std::string ReportSections(const PictureInfo& info);

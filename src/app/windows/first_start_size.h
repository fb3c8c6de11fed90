// The main window's size at its first start, when no place is stored: wide enough for the
// report's usual lines beside the picture pane.
#pragma once

#include <windows.h>

// The report lines a first window shows whole: the path line of a photo in a folder a few
// levels deep, and every line of the sections.
inline constexpr int kUsualReportColumns = 80;

// `wanted` where it is larger than the design size `design`, within 90 % of the work area.
SIZE FirstStartSize(SIZE wanted, SIZE design, SIZE workArea);

// The work area of the primary monitor: the screen without the task bar.
SIZE PrimaryWorkArea();

// The recent files in the file menu, "&1 NAME" to "&8 NAME" above Exit.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Puts the files into the menu of `bar` that holds Exit, just above it and followed by a
// separator; the entries shown before go. Entry i has the command IDM_RECENT_FIRST + i.
void ShowRecentFiles(HMENU bar, const std::vector<std::string>& files);

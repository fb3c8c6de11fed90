// The recent files in the file menu, "&1 NAME" to "&8 NAME" above Exit.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The item text of entry `index` (from 0): its number as access key and the file's name, with
// every "&" of the name shown as itself.
std::wstring RecentItemText(std::size_t index, const std::string& path);

// Puts the files into the menu of `bar` that holds Exit, just above it and followed by a
// separator; the entries shown before go. Entry i has the command IDM_RECENT_FIRST + i.
void ShowRecentFiles(HMENU bar, const std::vector<std::string>& files);

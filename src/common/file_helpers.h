// File helpers shared by every subsystem.
#pragma once

#include <string>

// True when the path names an existing file: neither a folder nor a volume label.
bool FileExists(const std::string& path);

// The text after the last path separator (on Windows also after a colon); empty when the
// path holds none.
std::string FileNameOf(const std::string& path);

// The path up to and with its last separator (on Windows also a colon): the folder of a file;
// empty when the path holds none.
std::string FolderOf(const std::string& path);

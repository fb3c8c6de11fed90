// File helpers shared by every subsystem.
#pragma once

#include <string>
#include <string_view>

// True when the path names an existing file: neither a folder nor a volume label.
bool FileExists(const std::string& path);

// The text after the last path separator (on Windows also after a colon); empty when the
// path holds none.
std::string FileNameOf(const std::string& path);

// The path up to and with its last separator (on Windows also a colon): the folder of a file;
// empty when the path holds none.
std::string FolderOf(const std::string& path);

// The same parts as views of the path, for a look at them that keeps no text.
std::string_view FileNamePart(std::string_view path);
std::string_view FolderPart(std::string_view path);

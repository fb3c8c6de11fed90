// The files opened last, newest first, kept in the settings file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t kRecentFileCount = 8;

// The list stored in `iniPath` (section Recent, keys File1 to File8); empty and repeated
// entries are passed over.
std::vector<std::string> ReadRecentFiles(const std::string& iniPath);

// Stores the list as File1, File2, ...; the keys after its end are taken out, so that no
// empty key stays, and an empty list takes the whole section out.
void StoreRecentFiles(const std::string& iniPath, const std::vector<std::string>& files);

// True when the settings file, written in the ANSI code page, gives the path back unchanged
// and whole.
bool CanStoreInSettings(const std::string& path);

// The list with `path` first and any other entry for the same file (letter case ignored)
// left out, cut to kRecentFileCount entries.
std::vector<std::string> WithOpenedFile(const std::vector<std::string>& files,
                                        const std::string& path);

// The list without the entries for the file at `path`.
std::vector<std::string> WithoutFile(const std::vector<std::string>& files,
                                     const std::string& path);

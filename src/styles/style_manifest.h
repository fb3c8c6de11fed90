// The side-by-side manifest that switches on visual styles, and the restart that makes the
// system read it.
#pragma once

#include <string>

// AppDir + the executable's base name + ".exe.manifest".
std::string StyleManifestPath();

// The one line of the manifest for an executable of that base name, without its line end.
std::string StyleManifestText(const std::string& baseName);

// Writes the manifest text and CR LF at `path` unless a file is already there; true only when
// a new manifest was written whole.
bool WriteManifestIfMissing(const std::string& path, const std::string& text);

// Ensures the manifest is there. When it was just written, starts the program anew and ends
// this process; when it is present, or cannot be written, returns and start-up goes on
// without visual styles for this run.
void WriteStyleManifest();

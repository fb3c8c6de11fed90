// The side-by-side manifest that switches on visual styles, and the restart that makes the
// system read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// AppDir + the executable's base name + ".exe.manifest".
std::string StyleManifestPath();

// The executable's base name as an assembly name: every character other than an ASCII letter
// or digit, ".", "-" or "_" becomes "_", so that any file name gives a well-formed manifest.
std::string AssemblyName(std::string_view baseName);

// The one line of the manifest for an executable of that base name, without its line end.
std::string StyleManifestText(std::string_view baseName);

// Writes the manifest text and CR LF at `path` unless a file is already there; true only when
// a new manifest was written. The text goes to a file of another name first, which takes the
// manifest's name only once it is whole.
bool WriteManifestIfMissing(const std::string& path, const std::string& text);

// Writes the manifest when it is missing and then starts the new instance that will read it;
// true when this process is to end for it. When no new instance can be started, the manifest
// just written is deleted again and the result is false, as it is when the manifest is
// present or cannot be written.
bool RestartWithManifest(const std::string& path, const std::string& text,
                         const std::function<bool()>& startNewInstance);

// Ensures the manifest is there. When it was just written, starts the program anew and ends
// this process; otherwise returns and start-up goes on (without visual styles for this run
// when no manifest was there at its start).
void WriteStyleManifest();

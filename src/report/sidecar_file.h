// The XMP sidecar file that a raw developer or photo manager keeps beside a photo.
#pragma once

#include <optional>
#include <string>

// The path of the sidecar of the photo at `photoPath`: "NAME.EXT.xmp", else "NAME.xmp", in
// the photo's folder, the names' letter case ignored. Nothing when there is neither.
std::optional<std::string> FindSidecar(const std::string& photoPath);

// The sidecar's bytes; nothing when it cannot be read or is larger than kMaxPacketLength.
std::optional<std::string> ReadSidecar(const std::string& path);

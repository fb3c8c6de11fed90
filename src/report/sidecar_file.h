// The XMP sidecar file that a raw developer or photo manager keeps beside a photo.
#pragma once

#include <optional>
#include <string>

// The path of the sidecar of the photo at `photoPath`: "NAME.EXT.xmp", else "NAME.xmp", in
// the photo's folder, the names' letter case ignored. Nothing when there is neither.
std::optional<std::string> FindSidecar(const std::string& photoPath);

// The sidecar's bytes; nothing when it cannot be read or is larger than kMaxPacketLength.
std::optional<std::string> ReadSidecar(const std::string& path);

// While one lives, FindSidecar lists each folder's XMP files once, for every thread: a run of
// the command-line tool over a folder of thousands of photos would otherwise list the folder
// once a photo. The run takes the folders as they are when it starts; the window, which makes
// none, lists the folder anew at every reading.
class SidecarListingCache {
public:
    SidecarListingCache();
    ~SidecarListingCache();
    SidecarListingCache(const SidecarListingCache&) = delete;
    SidecarListingCache& operator=(const SidecarListingCache&) = delete;
};

// The XMP sidecar file that a raw developer or photo manager keeps beside a photo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folders.h"

// The path of the sidecar of the photo at `photoPath`: "NAME.EXT.xmp", else "NAME.xmp", in
// the photo's folder, the names' letter case ignored. Nothing when there is neither.
std::optional<std::string> FindSidecar(const std::string& photoPath);

// While a SidecarListingCache lives, takes the entries of `folder` (the path up to and with
// its last separator, as in a photo's path), as the walk of a tree has listed them, for the
// folder's listing: FindSidecar does not list the folder again.
void KeepFolderSidecars(std::string_view folder,
                        const std::vector<platform::FolderEntry>& entries);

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

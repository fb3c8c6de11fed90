#include "report/sidecar_file.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "container/description_places.h"
#include "platform/folders.h"
#include "platform/platform.h"

namespace {

// A folder's XMP files, their names in lower case and as listed.
using Sidecars = std::vector<std::pair<std::string, std::string>>;

// A folder's listing, made once by the first thread that needs it.
struct FolderSidecars {
    std::once_flag listed;
    Sidecars sidecars;
};

// The folders listed while a SidecarListingCache lives. The lock is held only to find or add
// a folder's place, not while the folder is listed: each report of a run passes here.
struct ListingCache {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<FolderSidecars>> folders;
    bool active = false;
};

ListingCache& Cache() {
    static ListingCache cache;
    return cache;
}

Sidecars ListSidecars(const std::string& folder) {
    Sidecars names;
    for (std::string& name : platform::ListFolderFiles(folder.empty() ? "." : folder, "*.xmp")) {
        names.emplace_back(LowerCase(name), std::move(name));
    }
    return names;
}

std::shared_ptr<const Sidecars> SidecarsOf(const std::string& folder) {
    ListingCache& cache = Cache();
    std::shared_ptr<FolderSidecars> place;
    {
        const std::lock_guard held(cache.lock);
        if (cache.active) {
            std::shared_ptr<FolderSidecars>& entry = cache.folders[folder];
            if (!entry) entry = std::make_shared<FolderSidecars>();
            place = entry;
        }
    }
    if (!place) return std::make_shared<const Sidecars>(ListSidecars(folder));
    std::call_once(place->listed, [&] { place->sidecars = ListSidecars(folder); });
    return {place, &place->sidecars};
}

}  // namespace

std::optional<std::string> FindSidecar(const std::string& photoPath) {
    const std::string name = FileNameOf(photoPath);
    const std::string folder = FolderOf(photoPath);
    const std::size_t extension = name.rfind('.');
    const std::string withExtension = LowerCase(name + ".xmp");
    const std::string withoutExtension =
        extension == std::string::npos ? withExtension
                                       : LowerCase(name.substr(0, extension) + ".xmp");
    const std::shared_ptr<const Sidecars> sidecars = SidecarsOf(folder);
    const std::string* found = nullptr;
    for (const auto& [lower, listed] : *sidecars) {
        if (lower == withExtension) return folder + listed;
        if (lower == withoutExtension && found == nullptr) found = &listed;
    }
    if (found == nullptr) return std::nullopt;
    return folder + *found;
}

std::optional<std::string> ReadSidecar(const std::string& path) {
    platform::InputFile file(path);
    if (!file.IsOpen()) return std::nullopt;
    const std::optional<std::uint64_t> size = file.Size();
    if (!size || *size > static_cast<std::uint64_t>(kMaxPacketLength)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    const std::optional<std::size_t> read = file.ReadAt(0, bytes.data(), bytes.size());
    if (!read || *read != bytes.size()) return std::nullopt;
    return bytes;
}

SidecarListingCache::SidecarListingCache() {
    const std::lock_guard held(Cache().lock);
    Cache().active = true;
}

SidecarListingCache::~SidecarListingCache() {
    const std::lock_guard held(Cache().lock);
    Cache().active = false;
    Cache().folders.clear();
}

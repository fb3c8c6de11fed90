#include "report/sidecar_file.h"

#include <atomic>
#include <cstdint>
#include <map>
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
// a folder's place, not while the folder is listed. `run` numbers the cache's lifetimes, 0
// while none lives.
struct ListingCache {
    std::mutex lock;
    std::map<std::string, FolderSidecars> folders;
    std::atomic<std::uint64_t> run = 0;
    std::uint64_t runsMade = 0;
};

// The place a thread found last in the cache, and the run it was found in: most photos of a
// run follow one of their folder, and need not take the lock that every reporting thread
// takes. It points into the cache, and is looked at only in the run it was found in.
struct LastFolder {
    std::uint64_t run = 0;
    const std::string* folder = nullptr;
    FolderSidecars* place = nullptr;
};

thread_local LastFolder lastFolder;

ListingCache& Cache() {
    static ListingCache cache;
    return cache;
}

constexpr std::string_view kSidecarPattern = "*.xmp";

Sidecars SidecarsNamed(std::vector<std::string> names) {
    Sidecars sidecars;
    for (std::string& name : names) sidecars.emplace_back(LowerCase(name), std::move(name));
    return sidecars;
}

Sidecars ListSidecars(std::string_view folder) {
    return SidecarsNamed(
        platform::ListFolderFiles(folder.empty() ? "." : std::string(folder), kSidecarPattern));
}

// The folder's place in the cache of the run that lives, or nothing when none does.
FolderSidecars* CachedPlace(std::string_view folder) {
    ListingCache& cache = Cache();
    const std::uint64_t run = cache.run.load(std::memory_order_acquire);
    if (run == 0) return nullptr;
    if (lastFolder.run == run && *lastFolder.folder == folder) return lastFolder.place;
    const std::lock_guard held(cache.lock);
    auto& [name, place] = *cache.folders.try_emplace(std::string(folder)).first;
    lastFolder = {run, &name, &place};
    return &place;
}

// The sidecar of the photo among the folder's XMP files: "NAME.EXT.xmp" before "NAME.xmp".
std::optional<std::string> SidecarAmong(const Sidecars& sidecars, std::string_view folder,
                                        std::string_view photoName) {
    if (sidecars.empty()) return std::nullopt;
    const std::size_t extension = photoName.rfind('.');
    const std::string withExtension = LowerCase(std::string(photoName) + ".xmp");
    const std::string withoutExtension =
        extension == std::string_view::npos
            ? withExtension
            : LowerCase(std::string(photoName.substr(0, extension)) + ".xmp");
    const std::string* found = nullptr;
    for (const auto& [lower, listed] : sidecars) {
        if (lower == withExtension) return std::string(folder) + listed;
        if (lower == withoutExtension && found == nullptr) found = &listed;
    }
    if (found == nullptr) return std::nullopt;
    return std::string(folder) + *found;
}

}  // namespace

std::optional<std::string> FindSidecar(const std::string& photoPath) {
    // Views of the path: most photos have no sidecar, and looking for one makes no text.
    const std::string_view name = FileNamePart(photoPath);
    const std::string_view folder = FolderPart(photoPath);
    FolderSidecars* place = CachedPlace(folder);
    if (place == nullptr) return SidecarAmong(ListSidecars(folder), folder, name);
    std::call_once(place->listed, [&] { place->sidecars = ListSidecars(folder); });
    return SidecarAmong(place->sidecars, folder, name);
}

void KeepFolderSidecars(std::string_view folder,
                        const std::vector<platform::FolderEntry>& entries) {
    FolderSidecars* place = CachedPlace(folder);
    if (place == nullptr) return;
    std::call_once(place->listed, [&] {
        place->sidecars = SidecarsNamed(platform::FileNamesMatching(entries, kSidecarPattern));
    });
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
    Cache().run.store(++Cache().runsMade, std::memory_order_release);
}

SidecarListingCache::~SidecarListingCache() {
    const std::lock_guard held(Cache().lock);
    Cache().run.store(0, std::memory_order_release);
    Cache().folders.clear();
}

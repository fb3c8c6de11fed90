#include "report/sidecar_file.h"

#include <cstdint>
#include <vector>

#include "common/file_helpers.h"
#include "common/text_helpers.h"
#include "container/description_places.h"
#include "platform/folders.h"
#include "platform/platform.h"

std::optional<std::string> FindSidecar(const std::string& photoPath) {
    const std::string name = FileNameOf(photoPath);
    const std::string folder = FolderOf(photoPath);
    const std::size_t extension = name.rfind('.');
    const std::string withExtension = LowerCase(name + ".xmp");
    const std::string withoutExtension =
        extension == std::string::npos ? withExtension
                                       : LowerCase(name.substr(0, extension) + ".xmp");
    const std::vector<std::string> sidecars =
        platform::ListFolderFiles(folder.empty() ? "." : folder, "*.xmp");
    const std::string* found = nullptr;
    for (const std::string& sidecar : sidecars) {
        const std::string lower = LowerCase(sidecar);
        if (lower == withExtension) return folder + sidecar;
        if (lower == withoutExtension && found == nullptr) found = &sidecar;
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

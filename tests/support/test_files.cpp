/*
 * Gives tests an empty folder of their own, writes files byte for byte and changes the current
 * folder for the lifetime of an object.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/exif_builder.h"

namespace fixture {

std::string TestFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("fotoskop-test-" + name);
    // Clears what an earlier run left, so one name must not serve two tests at once.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

std::filesystem::path FsPath(const std::string& path) {
    // A narrow path would be read in the ANSI code page on Windows.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, since the write then leaves the stream failed.
    if (!out) throw std::runtime_error("cannot write " + path);
}

CurrentFolder::CurrentFolder(const std::string& folder)
    : saved_(std::filesystem::current_path()) {
    // The old folder is already saved by now, for the destructor to restore.
    std::filesystem::current_path(FsPath(folder));
}

CurrentFolder::~CurrentFolder() { std::filesystem::current_path(saved_); }

}  // namespace fixture

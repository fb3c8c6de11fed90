#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/exif_builder.h"

namespace fixture {

std::string TestFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("fotoskop-test-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The path is UTF-8, as every path in the program; a narrow path would be read in the
    // ANSI code page on Windows.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace fixture

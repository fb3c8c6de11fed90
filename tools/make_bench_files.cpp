// Writes the benchmark inputs: a camera-sized JPEG, a batch of files and one of 100 MB and
// more. The EXIF block comes from the sample; the picture data behind it is filler.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/exif_builder.h"
#include "support/sample_file.h"

namespace {

// The sample with `size` bytes of entropy-coded filler before its end-of-image marker. The
// filler holds no FF byte, so it carries no marker.
std::string WithBody(const std::string& sample, std::size_t size) {
    std::string filler(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : filler) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state % 255);
    }
    return sample.substr(0, sample.size() - 2) + filler + sample.substr(sample.size() - 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-bench-files FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder + "/batch");
    const std::string sample = fixture::SampleJpeg();
    fixture::WriteFile(folder + "/tiny.jpg", sample);
    fixture::WriteFile(folder + "/typical.jpg", WithBody(sample, 3u << 20));
    fixture::WriteFile(folder + "/large.jpg", WithBody(sample, 120u << 20));
    const std::string batchFile = WithBody(sample, 200u << 10);
    for (int i = 0; i < 500; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/batch/%03d.jpg", i);
        fixture::WriteFile(folder + name, batchFile);
    }
    return 0;
}

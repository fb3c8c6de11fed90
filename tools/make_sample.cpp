// Writes the shipped sample picture: make-sample samples/sample.jpg
#include <cstdio>
#include <exception>

#include "support/exif_builder.h"
#include "support/sample_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sample OUTPUT.jpg\n");
        return 2;
    }
    // WriteFile replaces an existing file and throws when it cannot write. That gives exit status
    // 1, while a wrong number of arguments gives 2.
    try {
        fixture::WriteFile(argv[1], fixture::SampleJpeg());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-sample: %s\n", e.what());
        return 1;
    }
    return 0;
}

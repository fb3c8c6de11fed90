// The shipped sample must stay the file that the fixture code builds.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/sample_file.h"

namespace {

TEST(SampleFile, ShippedSampleIsWhatTheBuilderMakes) {
    const char* sourceDir = std::getenv("FOTOSKOP_SOURCE_DIR");
    // Stops here when the variable is unset, since no path can be made from a null pointer.
    ASSERT_NE(sourceDir, nullptr) << "FOTOSKOP_SOURCE_DIR names the source folder";
    // Binary mode keeps the platform from translating bytes that look like line breaks.
    std::ifstream in(std::filesystem::path(sourceDir) / "samples" / "sample.jpg", std::ios::binary);
    ASSERT_TRUE(in) << "samples/sample.jpg is missing";
    const std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // Compared inside EXPECT_TRUE, so a mismatch prints the short hint instead of two whole JPEG
    // files.
    EXPECT_TRUE(shipped == fixture::SampleJpeg())
        << "samples/sample.jpg is out of date: run make-sample samples/sample.jpg";
}

}  // namespace

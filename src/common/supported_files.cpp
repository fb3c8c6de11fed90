#include "common/supported_files.h"

#include <algorithm>

#include "common/text_helpers.h"

namespace {

constexpr std::size_t kJpegExtensionCount = 3;  // the first ones
constexpr std::string_view kExtensions[] = {
    ".jpg", ".jpeg", ".jpe", ".tif", ".tiff", ".dng",  ".cr2",  ".cr3", ".nef",  ".arw",
    ".orf", ".rw2",  ".pef", ".srw", ".heic", ".heif", ".avif", ".png", ".webp",
};

bool EndsWithOneOf(std::string_view fileName, std::span<const std::string_view> extensions) {
    const std::string lower = LowerCase(fileName);
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view extension) { return lower.ends_with(extension); });
}

}  // namespace

std::span<const std::string_view> SupportedExtensions() { return kExtensions; }

std::string SupportedPatterns() {
    std::string patterns;
    for (const std::string_view extension : kExtensions) {
        if (!patterns.empty()) patterns += ';';
        patterns += '*';
        patterns += extension;
    }
    return patterns;
}

bool HasSupportedExtension(std::string_view fileName) { return EndsWithOneOf(fileName, kExtensions); }

bool HasJpegExtension(std::string_view fileName) {
    return EndsWithOneOf(fileName, std::span(kExtensions).first(kJpegExtensionCount));
}

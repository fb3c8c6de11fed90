#include "common/supported_files.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "common/text_helpers.h"

namespace {

constexpr std::size_t kJpegExtensionCount = 3;  // the first ones
constexpr std::string_view kExtensions[] = {
    ".jpg", ".jpeg", ".jpe", ".tif",  ".tiff", ".dng", ".cr2", ".cr3", ".nef", ".arw",
    ".orf", ".rw2",  ".pef", ".srw",  ".heic", ".heif", ".avif", ".png", ".webp", ".raf",
    ".mrw", ".x3f",  ".psd", ".jxl",  ".jp2",  ".jxr", ".wdp", ".rwl", ".nrw", ".srf",
    ".sr2", ".3fr",  ".erf", ".mef",  ".mos",  ".iiq", ".kdc", ".dcr",
};

// No extension is longer than this: a name's end of as many characters holds any of them.
constexpr std::size_t kLongestExtension = 8;
static_assert(std::all_of(std::begin(kExtensions), std::end(kExtensions),
                          [](std::string_view e) { return e.size() <= kLongestExtension; }));

bool EndsWithOneOf(std::string_view fileName, std::span<const std::string_view> extensions) {
    // Only the name's end is lower-cased, on the stack: a tree's names are many.
    std::array<char, kLongestExtension> room;
    std::string spill;  // never needed: the end fits in the room
    const std::string_view lower =
        LowerCaseIn(fileName.substr(fileName.size() - std::min(fileName.size(), room.size())),
                    room, spill);
    return std::any_of(extensions.begin(), extensions.end(),
                       [lower](std::string_view extension) { return lower.ends_with(extension); });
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

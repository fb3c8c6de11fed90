// A copy described as the photo's bytes with some stretches replaced: blocks removed or
// rewritten, or bytes overwritten by as many others, so that offsets elsewhere stay valid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "container/block_byte_source.h"

// Thrown when a copy cannot be made as asked; `reason` says why, for the user.
struct StripFailure {
    std::string reason;
};

struct Replacement {
    FileRange range;    // in the photo
    std::string bytes;  // what stands there in the copy; empty: the stretch is left out
};

struct CopyEdits {
    std::vector<Replacement> replacements;
    // Stretches that no replacement may touch: the compressed picture data.
    std::vector<FileRange> pictureData;

    void Remove(FileRange range) { replacements.push_back({range, {}}); }
    void Replace(FileRange range, std::string bytes) {
        replacements.push_back({range, std::move(bytes)});
    }
    // `bytes` in place of as many bytes at `offset`.
    void Overwrite(std::int64_t offset, std::string bytes);
    // The stretch filled with `fill`.
    void Fill(FileRange range, char fill);
    // How many bytes longer the copy is than the photo (negative when shorter).
    std::int64_t LengthChange() const;
};

// The copy. Fails with StripFailure when a replacement lies outside the photo, when two
// overlap, or when one touches the picture data.
std::string ApplyEdits(std::string_view photo, CopyEdits edits);

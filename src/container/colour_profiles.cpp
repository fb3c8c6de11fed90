/*
 * Joins the ICC pieces gathered from a JPEG file in the order of their numbers, and hands HEIF,
 * PNG and WebP files to the finder of their own format.
 */
#include "container/colour_profiles.h"

#include <algorithm>

#include "container/format_finders.h"

std::optional<std::string> JoinColourProfile(ByteSource& file,
                                             const std::vector<IccPiece>& pieces) {
    if (pieces.empty()) return std::nullopt;
    const int count = pieces.front().count;
    // As many pieces as the count, each number in range and none taken twice: together these fill
    // every slot of `ordered`, so the reading loop meets no null pointer. With a count of 3,
    // number 1 goes to slot 0 and number 3 to slot 2.
    if (static_cast<int>(pieces.size()) != count) return std::nullopt;
    std::vector<const IccPiece*> ordered(pieces.size(), nullptr);
    std::int64_t length = 0;
    for (const IccPiece& piece : pieces) {
        if (piece.count != count || piece.sequence < 1 || piece.sequence > count) {
            return std::nullopt;
        }
        const IccPiece*& place = ordered[static_cast<std::size_t>(piece.sequence - 1)];
        if (place != nullptr) return std::nullopt;
        place = &piece;
        length += piece.data.length;
        // Summed before anything is reserved or read.
        if (length > kMaxColourProfileLength) return std::nullopt;
    }
    std::string profile;
    profile.reserve(static_cast<std::size_t>(length));
    for (const IccPiece* piece : ordered) {
        profile += file.View(piece->data.offset, piece->data.length);
    }
    return profile;
}

std::optional<std::string> FindColourProfile(ByteSource& file, ContainerKind kind) {
    switch (kind) {
    case ContainerKind::Heif: return FindHeifColourProfile(file);
    case ContainerKind::Png: return FindPngColourProfile(file);
    case ContainerKind::Webp: return FindWebpColourProfile(file);
    case ContainerKind::Jpeg:
    case ContainerKind::Tiff:
    case ContainerKind::Cr3: break;
    }
    return std::nullopt;
}

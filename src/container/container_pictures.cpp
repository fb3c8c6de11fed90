/*
 * Picks the picture finder for the container kind and turns its ReadFailure into an empty list.
 */
#include "container/container_pictures.h"

#include "container/format_finders.h"

namespace {

std::vector<FileRange> PicturesOf(ByteSource& file, ContainerKind kind) {
    switch (kind) {
    case ContainerKind::Cr3: return FindCr3Pictures(file);
    case ContainerKind::Raf: return FindRafPictures(file);
    case ContainerKind::X3f: return FindX3fPictures(file);
    case ContainerKind::Psd: return FindPsdPictures(file);
    default: break;
    }
    return {};
}

}  // namespace

std::vector<FileRange> FindContainerPictures(ByteSource& file, ContainerKind kind) {
    try {
        // FindCr3Pictures catches failures for each picture itself, so a broken box there does not
        // cost the other picture.
        return PicturesOf(file, kind);
    } catch (const ReadFailure&) {
        return {};
    }
}

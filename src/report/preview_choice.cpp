/*
 * Picks the longest of the given pictures and the record's thumbnail that passes the JPEG check,
 * so PicInfo must hold the thumbnail's place before the call.
 */
#include "report/preview_choice.h"

#include "container/jpeg_segments.h"
#include "metadata/picture_info.h"

void ChoosePreview(ByteSource& file, const std::vector<FileRange>& pictures) {
    FileRange chosen;
    const auto consider = [&](const FileRange& picture) {
        if (picture.length > chosen.length && IsViewableJpeg(file, picture)) chosen = picture;
    };
    for (const FileRange& picture : pictures) consider(picture);
    consider({PicInfo.ThumbnailPosition, PicInfo.ThumbnailLength});
    PicInfo.PreviewPosition = chosen.offset;
    PicInfo.PreviewLength = chosen.length;
}

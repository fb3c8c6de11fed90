// Which JPEG picture of a file the preview is: the largest that a decoder can show.
#pragma once

#include <vector>

#include "container/block_byte_source.h"
#include "metadata/byte_source.h"

// Sets PicInfo.PreviewPosition and PreviewLength to the largest of the `pictures` and the
// record's thumbnail that lies wholly in the file and is a viewable JPEG picture; leaves them
// at none when there is no such picture.
void ChoosePreview(ByteSource& file, const std::vector<FileRange>& pictures);

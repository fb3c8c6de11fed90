#include "metadata/picture_info.h"

#ifdef _WIN32
PictureInfo PicInfo;
#endif

void ClearPictureInfo() {
    // Copied from a cleared record rather than moved from a new one: no record is made and
    // unmade for every file.
    static const PictureInfo kCleared;
    PicInfo = kCleared;
}

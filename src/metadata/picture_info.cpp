#include "metadata/picture_info.h"

thread_local PictureInfo PicInfo;

void ClearPictureInfo() { PicInfo = PictureInfo{}; }

#include "metadata/picture_info.h"

PictureInfo PicInfo;

void ClearPictureInfo() { PicInfo = PictureInfo{}; }

#include "metadata/picture_info.h"

void ClearPictureInfo() { PicInfo = PictureInfo{}; }

#include "metadata/picture_info.h"

#ifdef _WIN32
PictureInfo PicInfo;
#endif

void ClearPictureInfo() { PicInfo = PictureInfo{}; }

#include "metadata/picture_info.h"

#ifdef _WIN32
thread_local PictureInfo PicInfo;
#endif

void ClearPictureInfo() { PicInfo = PictureInfo{}; }

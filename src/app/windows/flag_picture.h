// A picture file loaded by the system's picture loader (GIF, JPEG, BMP, icons, metafiles).
#pragma once

#include <ocidl.h>
#include <windows.h>

#include <string>

#include "platform/win32/win_handles.h"

using Picture = ComObject<IPicture>;

// The picture in the file at `path`; null when the file cannot be read or is no picture.
Picture LoadPictureFile(const std::string& path);

// The picture's size in screen pixels.
SIZE PictureSize(IPicture& picture);

// Draws the picture at its own size with its top left corner at (left, top).
void DrawPicture(IPicture& picture, HDC dc, int left, int top);

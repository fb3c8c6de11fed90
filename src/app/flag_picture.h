// A picture file loaded by the system's picture loader (GIF, JPEG, BMP, icons, metafiles).
#pragma once

#include <ocidl.h>
#include <windows.h>

#include <memory>
#include <string>

struct PictureRelease {
    void operator()(IPicture* picture) const { picture->Release(); }
};
using Picture = std::unique_ptr<IPicture, PictureRelease>;

// The picture in the file at `path`; null when the file cannot be read or is no picture.
Picture LoadPictureFile(const std::string& path);

// The picture's size in screen pixels.
SIZE PictureSize(IPicture& picture);

// Draws the picture at its own size with its top left corner at (left, top).
void DrawPicture(IPicture& picture, HDC dc, int left, int top);

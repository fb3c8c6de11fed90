/*
 * Reads a picture file into movable global memory, hands it to OLE as a stream and keeps the
 * resulting IPicture. Size and drawing both start from the picture's extent in HIMETRIC units, and
 * drawing takes its target size from PictureSize, so what callers measure is what gets painted.
 */
#include "app/windows/flag_picture.h"

#include <olectl.h>

#include <cstring>

#include "app/windows/screen_scale.h"
#include "platform/platform.h"

namespace {
constexpr int kHimetricPerInch = 2540;
}

Picture LoadPictureFile(const std::string& path) {
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes) || bytes.empty()) return nullptr;
    // CreateStreamOnHGlobal requires a movable block, so the bytes are copied in under a lock and
    // unlocked before the stream is made.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (memory == nullptr) return nullptr;
    void* const data = GlobalLock(memory);
    if (data == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(data, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    // The stream frees the memory when it goes.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        // Without a stream the block still belongs to this function.
        GlobalFree(memory);
        return nullptr;
    }
    IPicture* picture = nullptr;
    const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE,
                                          IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    return Picture(SUCCEEDED(loaded) ? picture : nullptr);
}

SIZE PictureSize(IPicture& picture) {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture.get_Width(&width);
    picture.get_Height(&height);
    const ScreenScale scale = CurrentScreenScale();
    // 2540 HIMETRIC units make an inch: a width of 635 at 96 dpi gives 635 * 96 / 2540 = 24
    // pixels.
    return {MulDiv(width, scale.dpiX, kHimetricPerInch), MulDiv(height, scale.dpiY, kHimetricPerInch)};
}

void DrawPicture(IPicture& picture, HDC dc, int left, int top) {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture.get_Width(&width);
    picture.get_Height(&height);
    const SIZE size = PictureSize(picture);
    // The source rectangle runs from the bottom up, in the picture's own units.
    picture.Render(dc, left, top, size.cx, size.cy, 0, height, width, -height, nullptr);
}

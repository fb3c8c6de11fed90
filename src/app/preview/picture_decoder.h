// Pictures decoded by the system's imaging component at reduced size.
#pragma once

#include <windows.h>
#include <wincodec.h>

#include <optional>
#include <string_view>

#include "app/preview/picture_pixels.h"

#ifndef __IWICBitmapSourceTransform_INTERFACE_DEFINED__
#define __IWICBitmapSourceTransform_INTERFACE_DEFINED__
// The reduced decode some decoders offer (the JPEG decoder's, from the picture's own
// coefficients). Not every SDK's headers declare it.
struct IWICBitmapSourceTransform : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* rect, UINT width, UINT height,
                                                 WICPixelFormatGUID* format,
                                                 WICBitmapTransformOptions transform,
                                                 UINT stride, UINT bufferSize, BYTE* buffer) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetClosestSize(UINT* width, UINT* height) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetClosestPixelFormat(WICPixelFormatGUID* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE DoesSupportTransform(WICBitmapTransformOptions transform,
                                                           BOOL* supported) = 0;
};
#endif
inline constexpr IID kIidBitmapSourceTransform = {
    0x3b16811b, 0x6a43, 0x4ec9, {0xb7, 0x13, 0x3d, 0x5a, 0x0c, 0x13, 0xb9, 0x40}};

// The first frame of the picture in `bytes`, shrunk to fit inside `box`; nothing when the
// system has no decoder for it or the decoding fails. COM must be set up on the thread.
std::optional<PicturePixels> DecodePicture(std::string_view bytes, PixelSize box);

// A frame shrunk to fit inside `box`, taken a row at a time so that the whole picture is
// never held at its full size: from the decoder's own reduced decode when it offers one, else
// through the system's scaler.
std::optional<PicturePixels> ShrunkPixels(IWICImagingFactory& factory, IWICBitmapSource& frame,
                                          PixelSize box);

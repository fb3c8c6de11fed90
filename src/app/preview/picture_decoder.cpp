/*
 * Turns encoded picture bytes into premultiplied 32-bit pixels that fit inside a box, using the
 * Windows Imaging Component. DecodePicture builds the chain from factory over stream and decoder
 * to the first frame and gives that to ShrunkPixels. There DecoderReduced may put a smaller bitmap
 * in the frame's place; the scaler then brings either one to the exact target size and the
 * converter settles the pixel format. A failed step ends in an empty result, except in
 * DecoderReduced, where null only means that the full frame is used.
 */
#include "app/preview/picture_decoder.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win32/win_handles.h"

namespace {

// The most a reduced decode may take: a picture of 2,896 x 2,896 pixels at 32 bits.
constexpr std::uint64_t kMostReducedBytes = 32 * 1024 * 1024;

// The pixel formats a reduced decode may hand over, with their bits per pixel.
struct KnownFormat {
    const GUID* format;
    UINT bitsPerPixel;
};

// Only formats whose row size can be worked out from this table are accepted; for others the
// caller falls back to the full frame.
const KnownFormat kKnownFormats[] = {
    {&GUID_WICPixelFormat32bppPBGRA, 32}, {&GUID_WICPixelFormat32bppBGRA, 32},
    {&GUID_WICPixelFormat32bppBGR, 32},   {&GUID_WICPixelFormat24bppBGR, 24},
    {&GUID_WICPixelFormat8bppGray, 8},
};

const KnownFormat* FindKnownFormat(const WICPixelFormatGUID& format) {
    const auto found =
        std::find_if(std::begin(kKnownFormats), std::end(kKnownFormats),
                     [&](const KnownFormat& known) { return *known.format == format; });
    return found == std::end(kKnownFormats) ? nullptr : found;
}

ComObject<IWICImagingFactory> MakeFactory() {
    return MakeComObject<IWICImagingFactory>([](IWICImagingFactory** made) {
        return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(made));
    });
}

// The decoder's own reduced picture, at the size nearest `target` it can make; null when it
// offers none below the full size, or none within kMostReducedBytes.
ComObject<IWICBitmapSource> DecoderReduced(IWICImagingFactory& factory, IWICBitmapSource& frame,
                                           PixelSize full, PixelSize target) {
    const auto transform = MakeComObject<IWICBitmapSourceTransform>(
        [&](IWICBitmapSourceTransform** made) {
            return frame.QueryInterface(kIidBitmapSourceTransform, reinterpret_cast<void**>(made));
        });
    if (!transform) return nullptr;
    // Both values go in as the wished size and come back as the nearest size the decoder can make.
    UINT width = static_cast<UINT>(target.width);
    UINT height = static_cast<UINT>(target.height);
    if (FAILED(transform->GetClosestSize(&width, &height))) return nullptr;
    // A JPEG decoder halves up to three times, so the picture of a large photo may come larger
    // than the target; the scaler takes it the rest of the way.
    if (width == 0 || height == 0 || width >= static_cast<UINT>(full.width) ||
        height >= static_cast<UINT>(full.height))
        return nullptr;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppPBGRA;
    if (FAILED(transform->GetClosestPixelFormat(&format))) return nullptr;
    const KnownFormat* known = FindKnownFormat(format);
    if (known == nullptr) return nullptr;
    // Rows are padded to whole 32-bit units: 101 pixels at 24 bits are 2,424 bits, rounded up to
    // 76 units or 304 bytes. The 64-bit arithmetic keeps a large width from overflowing.
    const std::uint64_t rowBytes = (std::uint64_t{width} * known->bitsPerPixel + 31) / 32 * 4;
    // Dividing instead of multiplying cannot overflow. With 11,584 bytes a row the quotient is
    // 2,896, so 2,896 rows still pass. A row larger than the whole limit gives 0 and is refused,
    // which also makes the cast of rowBytes below fit.
    if (height > kMostReducedBytes / rowBytes) return nullptr;
    const auto stride = static_cast<UINT>(rowBytes);
    std::vector<BYTE> buffer(static_cast<std::size_t>(stride) * height);
    const auto size = static_cast<UINT>(buffer.size());
    if (FAILED(transform->CopyPixels(nullptr, width, height, &format, WICBitmapTransformRotate0,
                                     stride, size, buffer.data())))
        return nullptr;
    // The bitmap takes a copy of the pixels, so the buffer may go when the function returns.
    ComObject<IWICBitmap> bitmap = MakeComObject<IWICBitmap>([&](IWICBitmap** made) {
        return factory.CreateBitmapFromMemory(width, height, format, stride, size, buffer.data(),
                                              made);
    });
    return ComObject<IWICBitmapSource>(bitmap.release());
}

}  // namespace

std::optional<PicturePixels> ShrunkPixels(IWICImagingFactory& factory, IWICBitmapSource& frame,
                                          PixelSize box) {
    UINT width = 0;
    UINT height = 0;
    // PixelSize holds ints, so larger dimensions would turn negative in the casts below.
    if (FAILED(frame.GetSize(&width, &height)) || width > INT_MAX || height > INT_MAX)
        return std::nullopt;
    const PixelSize full{static_cast<int>(width), static_cast<int>(height)};
    const PixelSize target = ShrunkToFit(full, box);
    if (target.width == 0) return std::nullopt;
    const ComObject<IWICBitmapSource> reduced =
        target == full ? nullptr : DecoderReduced(factory, frame, full, target);
    IWICBitmapSource& source = reduced ? *reduced : frame;

    // The scaler and the converter only form a chain here; pixels are pulled through it by the
    // CopyPixels calls below.
    const auto scaler = MakeComObject<IWICBitmapScaler>(
        [&](IWICBitmapScaler** made) { return factory.CreateBitmapScaler(made); });
    if (!scaler || FAILED(scaler->Initialize(&source, static_cast<UINT>(target.width),
                                             static_cast<UINT>(target.height),
                                             WICBitmapInterpolationModeFant)))
        return std::nullopt;
    const auto converter = MakeComObject<IWICFormatConverter>(
        [&](IWICFormatConverter** made) { return factory.CreateFormatConverter(made); });
    if (!converter ||
        FAILED(converter->Initialize(scaler.get(), GUID_WICPixelFormat32bppPBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return std::nullopt;

    PicturePixels picture{target, std::vector<std::uint32_t>(
                                      static_cast<std::size_t>(target.width) * target.height)};
    // Four bytes a pixel need no padding, so the rows lie in the vector without gaps.
    const UINT stride = static_cast<UINT>(target.width) * 4;
    for (int y = 0; y < target.height; ++y) {
        // One row at a time: the scaler then asks its source for the few rows it needs.
        const WICRect row{0, y, target.width, 1};
        auto* const start = reinterpret_cast<BYTE*>(
            picture.pixels.data() + static_cast<std::size_t>(y) * target.width);
        // One failed row drops the whole picture; a half-filled one is never returned.
        if (FAILED(converter->CopyPixels(&row, stride, stride, start))) return std::nullopt;
    }
    return picture;
}

std::optional<PicturePixels> DecodePicture(std::string_view bytes, PixelSize box) {
    // The stream takes its length as a DWORD, so more bytes than that can express are refused, not
    // cut off.
    if (bytes.empty() || bytes.size() > MAXDWORD) return std::nullopt;
    const ComObject<IWICImagingFactory> factory = MakeFactory();
    if (!factory) return std::nullopt;
    const auto stream = MakeComObject<IWICStream>(
        [&](IWICStream** made) { return factory->CreateStream(made); });
    // The decoder only reads the bytes.
    auto* const data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
    // The stream works on the caller's memory without copying it. That holds because every pixel
    // is pulled before this function returns.
    if (!stream || FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))))
        return std::nullopt;
    const auto decoder = MakeComObject<IWICBitmapDecoder>([&](IWICBitmapDecoder** made) {
        return factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, made);
    });
    if (!decoder) return std::nullopt;
    const auto frame = MakeComObject<IWICBitmapFrameDecode>(
        [&](IWICBitmapFrameDecode** made) { return decoder->GetFrame(0, made); });
    if (!frame) return std::nullopt;
    return ShrunkPixels(*factory, *frame, box);
}

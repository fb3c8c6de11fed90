#include "container/container_kind.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "container/iso_boxes.h"

namespace {

struct KindName {
    ContainerKind kind;
    std::string_view name;
};

constexpr KindName kKindNames[] = {
    {ContainerKind::Jpeg, "jpeg"}, {ContainerKind::Tiff, "tiff"}, {ContainerKind::BigTiff, "bigtiff"},
    {ContainerKind::Rw2, "rw2"},   {ContainerKind::Jxr, "jxr"},   {ContainerKind::Heif, "heif"},
    {ContainerKind::Cr3, "cr3"},   {ContainerKind::Jxl, "jxl"},   {ContainerKind::Jp2, "jp2"},
    {ContainerKind::Png, "png"},   {ContainerKind::Webp, "webp"}, {ContainerKind::Raf, "raf"},
    {ContainerKind::Mrw, "mrw"},   {ContainerKind::X3f, "x3f"},   {ContainerKind::Psd, "psd"},
};

// The first bytes that tell a container, longest first where one begins another. TIFF and
// the raw files built on it have a number of their own after the byte order.
struct Signature {
    std::string_view bytes;
    ContainerKind kind;
};
constexpr Signature kSignatures[] = {
    {{"II*\0", 4}, ContainerKind::Tiff},
    {{"MM\0*", 4}, ContainerKind::Tiff},
    {"IIRO", ContainerKind::Tiff},
    {"IIRS", ContainerKind::Tiff},
    {"MMOR", ContainerKind::Tiff},
    {{"IIU\0", 4}, ContainerKind::Rw2},
    {{"II+\0", 4}, ContainerKind::BigTiff},
    {{"MM\0+", 4}, ContainerKind::BigTiff},
    {"II\xBC", ContainerKind::Jxr},
    {"\x89PNG\r\n\x1A\n", ContainerKind::Png},
    {"FUJIFILMCCD-RAW ", ContainerKind::Raf},
    {{"\0MRM", 4}, ContainerKind::Mrw},
    {"FOVb", ContainerKind::X3f},
    {"8BPS", ContainerKind::Psd},
    {{"\0\0\0\x0CJXL \r\n\x87\n", 12}, ContainerKind::Jxl},
    {"\xFF\x0A", ContainerKind::Jxl},  // the bare code stream, which holds no EXIF data
    {{"\0\0\0\x0CjP  \r\n\x87\n", 12}, ContainerKind::Jp2},
};

// Brands of ISO base media files that hold a HEIF or AVIF picture.
constexpr std::string_view kHeifBrands[] = {
    "heic", "heix", "heim", "heis", "hevc", "hevx", "hevm",
    "hevs", "mif1", "mif2", "msf1", "miaf", "avif", "avis",
};
constexpr std::string_view kCr3Brand = "crx ";

// Only the first brands are looked at; a file type box lists a handful.
constexpr std::int64_t kMaxBrands = 64;
constexpr std::int64_t kBrandLength = 4;

std::optional<ContainerKind> KindOfBrand(std::string_view brand) {
    if (brand == kCr3Brand) return ContainerKind::Cr3;
    if (std::find(std::begin(kHeifBrands), std::end(kHeifBrands), brand) != std::end(kHeifBrands)) {
        return ContainerKind::Heif;
    }
    return std::nullopt;
}

// The major brand, then the compatible ones, as far as the box and the file hold them.
std::string Brands(ByteSource& file, std::string_view head) {
    try {
        const Box ftyp = ReadBox(file, 0, {0, file.Size()});
        if (ftyp.end - ftyp.content < kBrandLength) return {};
        const std::string major = file.Read(ftyp.content, kBrandLength);
        // The compatible brands follow the major brand and the minor version.
        const std::int64_t compatible = ftyp.content + 2 * kBrandLength;
        const std::int64_t length =
            std::min(ftyp.end - compatible, (kMaxBrands - 1) * kBrandLength);
        if (length < kBrandLength) return major;
        return major + file.Read(compatible, length - length % kBrandLength);
    } catch (const ReadFailure&) {
        // A file cut short still announces itself by the brand in its first bytes.
        return std::string(head.substr(8, kBrandLength));
    }
}

ContainerKind KindOfFileType(ByteSource& file, std::string_view head) {
    const std::string brands = Brands(file, head);
    for (std::size_t at = 0; at + kBrandLength <= brands.size(); at += kBrandLength) {
        if (const auto kind = KindOfBrand(std::string_view(brands).substr(at, kBrandLength))) {
            return *kind;
        }
    }
    return ContainerKind::Jpeg;
}

}  // namespace

std::string_view ContainerName(ContainerKind kind) {
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind) return entry.name;
    }
    return {};
}

ContainerKind RecogniseContainer(ByteSource& file) {
    constexpr std::int64_t kHeadLength = 16;
    constexpr std::size_t kFileTypeHeadLength = 12;
    // Kept aside: the file type box is read behind them.
    std::array<char, kHeadLength> head;
    const std::string_view read = file.View(0, std::min(file.Size(), kHeadLength));
    const std::string_view view(head.data(), read.copy(head.data(), head.size()));
    // Most files are JPEGs, whose start of image no signature begins with.
    if (view.starts_with("\xFF\xD8")) return ContainerKind::Jpeg;
    for (const Signature& signature : kSignatures) {
        if (view.starts_with(signature.bytes)) return signature.kind;
    }
    if (view.size() < kFileTypeHeadLength) return ContainerKind::Jpeg;
    if (view.starts_with("RIFF") && view.substr(8, 4) == "WEBP") return ContainerKind::Webp;
    if (view.substr(4, 4) == "ftyp") return KindOfFileType(file, view);
    return ContainerKind::Jpeg;
}

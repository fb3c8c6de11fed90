// Builds photo files of every container around EXIF blocks made by the ExifBuilder: TIFF
// and raw, HEIF, CR3, PNG, WebP, JPEG XL, JPEG 2000, RAF, MRW, X3F and PSD. The picture data
// in them is filler of a chosen size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// The number in `width` bytes, most significant first.
std::string BigEndian(std::uint64_t number, int width);

// Bytes without any FF byte, so that they carry no JPEG marker, from a fixed seed.
std::string Filler(std::size_t size);

// The TIFF block with another number after its byte order, as some raw formats have it
// ("IIRO", "IIU\0", ...): `magic` replaces the first four bytes.
std::string RawFile(const std::string& tiff, std::string_view magic);

// ISO base media boxes: a box with a 32-bit size, with the 64-bit size field, a full box
// with its version (flags 0), and the size field alone replaced by `size`.
std::string Box(std::string_view type, std::string_view content);
std::string LargeSizeBox(std::string_view type, std::string_view content);
std::string FullBox(std::string_view type, int version, std::string_view content);
std::string BoxWithSize(std::uint32_t size, std::string_view type, std::string_view content);

// The data of a HEIF Exif item: the offset of the TIFF header from the end of that offset
// field, the identifier "Exif\0\0", then the block.
std::string HeifExifItem(const std::string& tiff);

// How a HEIF file holds its Exif item.
struct HeifLayout {
    int ilocVersion = 0;  // 0, 1 or 2
    int offsetSize = 4;   // sizes of the iloc fields: 0, 4 or 8
    int lengthSize = 4;   // 0: every extent but the last of the file needs a length
    int baseOffsetSize = 0;
    int indexSize = 0;    // versions 1 and 2 only
    bool inIdat = false;  // construction method 1: the data lies in the meta box's idat box
    int extents = 1;      // the data cut into this many pieces, stored back to front
    int infeVersion = 2;  // 2 or 3
    int otherItems = 0;   // further picture items, listed before the Exif item
    std::size_t pictureSize = 256;
    std::string brand = "heic";
    std::string properties;  // boxes of the item properties (iprp, ipco); none when empty
    std::string xmpItem;     // the data of a "mime" item "application/rdf+xml"; none when empty
    // The data of a thumbnail: an "hvc1" item with a "thmb" reference to the picture item; none
    // when empty.
    std::string thumbnail;
};
// ftyp, meta (hdlr, pitm, iinf, iloc, iprp and idat when asked) and mdat with a picture
// item, the Exif item, the XMP item and the thumbnail when asked; `exifItem` empty leaves the Exif item out.
std::string HeifFile(const std::string& exifItem, const HeifLayout& layout = {});
// A HEIF file whose Exif item lists the same extent, which holds `exifItem`, `times` times.
std::string HeifFileRepeatingExtent(const std::string& exifItem, int times);

// The user type of the maker's uuid box in CR3 files.
extern const std::string_view kCanonUuid;
// A CR3 file: ftyp, moov holding the maker's uuid box with these boxes (for example CMT1 to
// CMT4 with a TIFF block each) and a THMB box with `thumbnail`, the preview's uuid box with a
// PRVW box holding `preview` when it is not empty, then mdat with the picture.
std::string Cr3File(const std::vector<std::string>& canonBoxes, std::size_t pictureSize = 256,
                    const std::string& thumbnail = Filler(64), const std::string& preview = {});

// PNG chunks (with their checksums) and files.
std::string PngChunk(std::string_view type, std::string_view data);
std::string PngFileWithChunks(const std::vector<std::string>& chunks);
enum class ChunkPlace { BeforePicture, BehindPicture };
// IHDR, the picture as IDAT chunks of 8 KiB, IEND; the eXIf chunk before or behind the
// picture (with text chunks behind it, as converters write them); `exif` empty leaves it out.
std::string PngFile(const std::string& exif, ChunkPlace place = ChunkPlace::BeforePicture,
                    std::size_t pictureSize = 256);

// RIFF chunks (padded to even length) and WebP files.
std::string RiffChunk(std::string_view type, std::string_view data);
std::string WebpFileWithChunks(const std::vector<std::string>& chunks);
// VP8X, the picture (one VP8 chunk, or for an animation frames of 4 KiB), then the EXIF chunk
// with `exif`; empty leaves it out.
std::string WebpFile(const std::string& exif, bool animated = false, std::size_t pictureSize = 256);

// JPEG XL in its box form: the signature box, ftyp, the code stream (filler), then the Exif
// box with `tiff` (its first four bytes the offset 0); `brotli` stores that box compressed,
// as a brob box of type Exif. `tiff` empty leaves it out.
std::string JxlFile(const std::string& tiff, bool brotli = false, std::size_t pictureSize = 256);

// JPEG 2000: the signature box, ftyp, the header box, the uuid box of the Exif data with
// `exif` (empty leaves it out), then the code stream (filler).
std::string Jp2File(const std::string& exif, std::size_t pictureSize = 256);

// Fujifilm RAF: the header with the place of `jpeg`, the JPEG picture, then the raw data.
std::string RafFile(const std::string& jpeg, std::size_t pictureSize = 256);

// Minolta MRW: the header blocks PRD, TTW (holding `tiff`; left out when empty) and WBG,
// then the raw data.
std::string MrwFile(const std::string& tiff, std::size_t pictureSize = 256);

// Sigma X3F: the header, a raw image section (filler), one image section of JPEG format for
// each of `jpegs`, a property section and the directory at the end.
std::string X3fFile(const std::vector<std::string>& jpegs, std::size_t pictureSize = 256);

// Photoshop PSD: the header, the colour mode data, the image resources (a resource of its
// own, then EXIF data 1 with `tiff` and the JPEG thumbnail `thumbnail`, each left out when
// empty, then the blocks `resources`), the layer section and the picture data. `signature`
// names the resource blocks.
std::string PsdFile(const std::string& tiff, const std::string& thumbnail = {},
                    std::size_t pictureSize = 256, std::string_view signature = "8BIM",
                    const std::string& resources = {});

// A JPEG picture whose frame is lossless (SOF3), as raw files keep their sensor data.
std::string LosslessJpeg(std::size_t size);

}  // namespace fixture

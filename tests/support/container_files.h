// Builds photo files of every container around EXIF blocks made by the ExifBuilder: TIFF
// and raw, HEIF, CR3, PNG and WebP. The picture data in them is filler of a chosen size.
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
// CMT4 with a TIFF block each) and a thumbnail, then mdat with the picture.
std::string Cr3File(const std::vector<std::string>& canonBoxes, std::size_t pictureSize = 256);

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

}  // namespace fixture

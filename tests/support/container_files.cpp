/*
 * Builds photo containers as byte strings from the inside out: small helpers write numbers, boxes,
 * chunks and blocks, and one function per format joins them in file order. Length fields are
 * derived from the finished content, so inner parts are built before what encloses them. Formats
 * that store absolute offsets need more care: HEIF is laid out twice, RAF uses a fixed place, and
 * X3F notes each section's position as it is appended. Picture data comes from Filler, which
 * repeats the same bytes on each call, so equal arguments give equal files.
 */
#include "support/container_files.h"

#include <algorithm>
#include <stdexcept>

namespace fixture {

// A width of 0 gives an empty string, which is how optional fields of the item location box
// vanish. Bytes that don't fit are dropped from the top: 0x1234 in one byte is 34. The width must
// not exceed 8, as a shift by 64 bits or more is undefined.
std::string BigEndian(std::uint64_t number, int width) {
    std::string bytes;
    for (int i = width - 1; i >= 0; --i)
        bytes.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
    return bytes;
}

namespace {

std::string LittleEndian(std::uint64_t number, int width) {
    std::string bytes = BigEndian(number, width);
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// The CRC-32 that PNG prescribes, computed bit by bit without a table. Subtracting the lowest bit
// from zero gives a mask of all ones or all zeros, so the polynomial is applied only when that bit
// was set.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// The bytes cut into `count` pieces of nearly the same length.
std::vector<std::string> Pieces(const std::string& bytes, int count) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (int i = 0; i < count; ++i) {
        // Each end is computed from the whole length, so rounding cannot lose bytes and the last
        // piece ends at the last byte: 10 bytes in 3 pieces end at 3, 6 and 10.
        const std::size_t end =
            bytes.size() * static_cast<std::size_t>(i + 1) / static_cast<std::size_t>(count);
        pieces.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// Both lists run in the item's logical order and must have the same length, as they are read with
// one index.
struct StoredItem {
    std::vector<std::uint64_t> offsets;  // of each piece, from where the data is counted
    std::vector<std::uint64_t> lengths;
};

std::string ItemLocationEntry(const HeifLayout& layout, std::uint32_t id, int construction,
                              const StoredItem& item) {
    // The smallest offset serves as the base, so no difference falls below zero: offsets 500 and
    // 400 are stored as base 400 with 100 and 0. Without a base field the offsets must stay whole,
    // hence 0.
    const std::uint64_t base =
        layout.baseOffsetSize > 0 ? *std::min_element(item.offsets.begin(), item.offsets.end()) : 0;
    std::string entry = BigEndian(id, layout.ilocVersion < 2 ? 2 : 4);
    // Version 0 has no field for the construction method, so a layout with `inIdat` needs version
    // 1 or 2 to tell readers where its offsets count from.
    if (layout.ilocVersion > 0) entry += BigEndian(static_cast<std::uint64_t>(construction), 2);
    entry += BigEndian(0, 2);  // data reference: this file
    entry += BigEndian(base, layout.baseOffsetSize);
    entry += BigEndian(item.offsets.size(), 2);
    for (std::size_t i = 0; i < item.offsets.size(); ++i) {
        if (layout.ilocVersion > 0) entry += BigEndian(0, layout.indexSize);
        entry += BigEndian(item.offsets[i] - base, layout.offsetSize);
        entry += BigEndian(item.lengths[i], layout.lengthSize);
    }
    return entry;
}

// The entry of an item of the type; a "mime" item names its content type behind its name.
std::string ItemInfoEntry(const HeifLayout& layout, std::uint32_t id, std::string_view type,
                          std::string_view contentType = {}) {
    const std::string itemId = BigEndian(id, layout.infeVersion == 2 ? 2 : 4);
    // The leading NUL is an empty item name. It has to be there even for items without a content
    // type, since that type is found behind it.
    std::string names(1, '\0');
    if (!contentType.empty()) names += std::string(contentType) + '\0';
    return FullBox("infe", layout.infeVersion, itemId + BigEndian(0, 2) + std::string(type) + names);
}

// The HEIF file with the media data's content assumed to start at `mediaStart`.
std::string HeifFileAt(const std::string& exifItem, const HeifLayout& layout,
                       std::uint64_t mediaStart) {
    const std::string picture = Filler(layout.pictureSize);
    const std::vector<std::string> pieces = Pieces(exifItem, layout.extents);
    std::string stored;
    StoredItem exif;
    // Back to front, so that only the item's table puts them in order.
    const std::uint64_t storedStart = layout.inIdat ? 0 : mediaStart + picture.size();
    // Offsets within idat count from the start of its content, those in mdat from the start of the
    // file. Pieces of 3, 3 and 4 bytes are stored last first, so they lie at 7, 4 and 0 from the
    // start of the stored data.
    std::vector<std::uint64_t> at(pieces.size());
    for (std::size_t i = pieces.size(); i-- > 0;) {
        at[i] = storedStart + stored.size();
        stored += pieces[i];
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        exif.offsets.push_back(at[i]);
        exif.lengths.push_back(pieces[i].size());
    }
    const StoredItem pictureItem{{mediaStart}, {picture.size()}};
    // The offset is taken from what is stored so far, so each item must be described before its
    // data is appended. An empty item gets a length of zero here and is left out of the tables
    // below.
    const StoredItem xmp{{storedStart + stored.size()}, {layout.xmpItem.size()}};
    stored += layout.xmpItem;
    const StoredItem thumbnail{{storedStart + stored.size()}, {layout.thumbnail.size()}};
    stored += layout.thumbnail;

    const bool withExif = !exifItem.empty();
    const bool withXmp = !layout.xmpItem.empty();
    const bool withThumbnail = !layout.thumbnail.empty();
    // This count goes into both iinf and iloc, so an item added to one list must be added to the
    // other and counted here.
    const auto items = static_cast<std::uint64_t>(1 + layout.otherItems + (withExif ? 1 : 0) +
                                                  (withXmp ? 1 : 0) + (withThumbnail ? 1 : 0));
    std::string infos = BigEndian(items, 2) + ItemInfoEntry(layout, 1, "hvc1");
    std::string locations = ItemLocationEntry(layout, 1, 0, pictureItem);
    for (int i = 0; i < layout.otherItems; ++i) {
        // IDs are fixed by role: 1 is the picture, 2 the Exif item, then the other items, XMP and
        // the thumbnail. With two other items these are 3 and 4, then 5 and 6. A number stays
        // unused when its item is left out.
        const auto id = static_cast<std::uint32_t>(3 + i);
        infos += ItemInfoEntry(layout, id, "hvc1");
        // The further items point at the main picture's bytes, so they add table entries but no
        // media data.
        locations += ItemLocationEntry(layout, id, 0, pictureItem);
    }
    if (withExif) {
        infos += ItemInfoEntry(layout, 2, "Exif");
        locations += ItemLocationEntry(layout, 2, layout.inIdat ? 1 : 0, exif);
    }
    if (withXmp) {
        const auto id = static_cast<std::uint32_t>(3 + layout.otherItems);
        infos += ItemInfoEntry(layout, id, "mime", "application/rdf+xml");
        locations += ItemLocationEntry(layout, id, layout.inIdat ? 1 : 0, xmp);
    }
    std::string references;
    if (withThumbnail) {
        const auto id = static_cast<std::uint32_t>(4 + layout.otherItems);
        infos += ItemInfoEntry(layout, id, "hvc1");
        locations += ItemLocationEntry(layout, id, layout.inIdat ? 1 : 0, thumbnail);
        // The reference runs from the thumbnail to item 1: the source's ID, a count of one, then
        // the target's ID. Version 0 of the box has 16-bit IDs.
        references = FullBox("iref", 0, Box("thmb", BigEndian(id, 2) + BigEndian(1, 2) + BigEndian(1, 2)));
    }
    // Two sizes share a byte, four bits each: offset and length sizes of 4 give 0x44. In version 0
    // the low half of the second byte stays zero because there is no index field.
    const std::string sizes =
        std::string(1, static_cast<char>(layout.offsetSize << 4 | layout.lengthSize)) +
        std::string(1, static_cast<char>(layout.baseOffsetSize << 4 |
                                         (layout.ilocVersion > 0 ? layout.indexSize : 0)));
    const std::string itemCount = BigEndian(items, layout.ilocVersion < 2 ? 2 : 4);

    std::string meta = FullBox("hdlr", 0, std::string(4, '\0') + "pict" + std::string(13, '\0')) +
                       FullBox("pitm", 0, BigEndian(1, 2)) + FullBox("iinf", 0, infos) + references +
                       FullBox("iloc", layout.ilocVersion, sizes + itemCount + locations);
    if (!layout.properties.empty()) meta += Box("iprp", Box("ipco", layout.properties));
    if (layout.inIdat) meta += Box("idat", stored);
    // The major brand, a minor version of zero, then the compatible brands.
    const std::string brands = layout.brand + std::string(4, '\0') + "mif1" + layout.brand;
    // The picture stays in mdat even when the other items lie in idat. mdat must remain the last
    // box, because HeifFile finds its content by counting back from the end.
    return Box("ftyp", brands) + FullBox("meta", 0, meta) +
           Box("mdat", picture + (layout.inIdat ? std::string() : stored));
}

}  // namespace

// A xorshift generator, whose state must not start at zero or it would stay there. The remainder
// by 255 ranges from 0 to 254, which is what keeps FF out. A shorter filler is always the
// beginning of a longer one.
std::string Filler(std::size_t size) {
    std::string filler(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : filler) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state % 255);
    }
    return filler;
}

// As many bytes are replaced as `magic` has, so the length and the offsets inside the block stay
// valid. A block shorter than `magic` makes substr throw.
std::string RawFile(const std::string& tiff, std::string_view magic) {
    return std::string(magic) + tiff.substr(magic.size());
}

// The size counts the 8 bytes of header too: 10 bytes of content give 18.
std::string Box(std::string_view type, std::string_view content) {
    return BoxWithSize(static_cast<std::uint32_t>(8 + content.size()), type, content);
}

// A 32-bit size of 1 tells readers that the real size follows the type in 8 bytes. The header is
// then 16 bytes long, and the size includes it.
std::string LargeSizeBox(std::string_view type, std::string_view content) {
    return BigEndian(1, 4) + std::string(type) + BigEndian(16 + content.size(), 8) +
           std::string(content);
}

std::string FullBox(std::string_view type, int version, std::string_view content) {
    return Box(type, std::string(1, static_cast<char>(version)) + std::string(3, '\0') +
                         std::string(content));
}

// The size is written as given, without comparing it to the content, so a box can claim any
// length. Box and FullBox end up here and share the check of the type.
std::string BoxWithSize(std::uint32_t size, std::string_view type, std::string_view content) {
    if (type.size() != 4) throw std::invalid_argument("a box type has four characters");
    return BigEndian(size, 4) + std::string(type) + std::string(content);
}

// The 6 is the length of the identifier that a reader has to skip. The explicit length keeps the
// two NULs, which a plain literal would lose.
std::string HeifExifItem(const std::string& tiff) {
    return BigEndian(6, 4) + std::string("Exif\0\0", 6) + tiff;
}

// Offsets depend on the length of the boxes ahead of the media data, and those boxes hold the
// offsets. Field widths don't depend on the values, so a draft with start 0 already has the final
// length, and counting back over mdat's content gives the true start. A draft of 1000 bytes with a
// picture of 256 and an Exif item of 100 gives 644.
std::string HeifFile(const std::string& exifItem, const HeifLayout& layout) {
    const std::string draft = HeifFileAt(exifItem, layout, 0);
    const std::uint64_t mediaStart =
        draft.size() -
        (layout.inIdat ? 0 : exifItem.size() + layout.xmpItem.size() + layout.thumbnail.size()) -
        layout.pictureSize;
    return HeifFileAt(exifItem, layout, mediaStart);
}

std::string HeifFileRepeatingExtent(const std::string& exifItem, int times) {
    using namespace std::string_literals;
    const std::string info =
        BigEndian(1, 2) + FullBox("infe", 2, BigEndian(1, 2) + BigEndian(0, 2) + "Exif\0"s);
    const std::string hdlr =
        FullBox("hdlr", 0, std::string(4, '\0') + "pict" + std::string(13, '\0'));
    const std::string ftyp = Box("ftyp", "heic\0\0\0\0mif1heic"s);
    // The offset of the media data: behind ftyp, meta and the mdat header.
    const std::size_t ilocSize = 12 + 2 + 2 + 6 + 8 * static_cast<std::size_t>(times);
    // Sizes are summed by hand because the offset is needed before iloc can be built, so they must
    // follow any change to the boxes below. iloc takes 12 bytes of header, 4 for sizes and item
    // count, 6 for the item and 8 per extent: 46 for three extents.
    const std::size_t metaSize = 12 + hdlr.size() + 8 + 4 + info.size() + ilocSize;
    const std::uint64_t dataAt = ftyp.size() + metaSize + 8;
    // Offsets and lengths of 4 bytes, no base, one item with ID 1. The extent count has two bytes,
    // so `times` can't exceed 65535.
    std::string locations = "\x44\x00"s + BigEndian(1, 2) + BigEndian(1, 2) + BigEndian(0, 2) +
                            BigEndian(static_cast<std::uint64_t>(times), 2);
    for (int i = 0; i < times; ++i) {
        locations += BigEndian(dataAt, 4) + BigEndian(exifItem.size(), 4);
    }
    const std::string meta =
        FullBox("meta", 0, hdlr + FullBox("iinf", 0, info) + FullBox("iloc", 0, locations));
    return ftyp + meta + Box("mdat", exifItem);
}

// Used in this file alone; a const at namespace scope is not visible outside unless declared
// extern, as kCanonUuid is in the header.
const std::string_view kPreviewUuid{
    "\xEA\xF4\x2B\x5E\x1C\x98\x4B\x88\xB9\xFB\xB7\xDC\x40\x6E\x4D\x16", 16};

const std::string_view kCanonUuid{
    "\x85\xC0\xB6\x87\x82\x0F\x11\xE0\x81\x11\xF4\xCE\x46\x2B\x6A\x48", 16};

std::string Cr3File(const std::vector<std::string>& canonBoxes, std::size_t pictureSize,
                    const std::string& thumbnail, const std::string& preview) {
    std::string canon = Box("CNCV", "CanonCR3_001/00.09.00/00.00.00");
    // The boxes are added as they come, in the caller's order, so each must already be complete
    // with its own header.
    for (const std::string& box : canonBoxes) canon += box;
    // Version and flags, width and height, the JPEG data's length and two numbers.
    canon += Box("THMB", BigEndian(0, 4) + BigEndian(160, 2) + BigEndian(120, 2) +
                             BigEndian(thumbnail.size(), 4) + BigEndian(0x00010000, 4) + thumbnail);
    const std::string moov = Box("uuid", std::string(kCanonUuid) + canon) +
                             Box("trak", Box("tkhd", std::string(84, '\0')));
    std::string file = Box("ftyp", "crx " + BigEndian(1, 4) + "crx isom") + Box("moov", moov);
    if (!preview.empty()) {
        // Eight bytes of the maker's, then PRVW: a number, width and height, another number
        // and the JPEG data's length.
        const std::string prvw = Box("PRVW", BigEndian(0, 4) + BigEndian(1, 2) + BigEndian(1620, 2) +
                                                 BigEndian(1080, 2) + BigEndian(1, 2) +
                                                 BigEndian(preview.size(), 4) + preview);
        // The user type is the first 16 bytes of a uuid box's content, ahead of everything the box
        // carries.
        file += Box("uuid", std::string(kPreviewUuid) + BigEndian(1, 8) + prvw);
    }
    return file + Box("mdat", Filler(pictureSize));
}

std::string PngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers the type as well.
    return BigEndian(data.size(), 4) + typed + BigEndian(Crc32(typed), 4);
}

std::string PngFileWithChunks(const std::vector<std::string>& chunks) {
    std::string png = "\x89PNG\r\n\x1A\n";
    for (const std::string& chunk : chunks) png += chunk;
    return png;
}

std::string PngFile(const std::string& exif, ChunkPlace place, std::size_t pictureSize) {
    constexpr std::size_t kIdatSize = 8 * 1024;
    // 16 x 16 pixels, 8-bit RGB.
    std::vector<std::string> chunks = {
        PngChunk("IHDR", BigEndian(16, 4) + BigEndian(16, 4) + std::string("\x08\x02\0\0\0", 5))};
    const bool withExif = !exif.empty();
    if (withExif && place == ChunkPlace::BeforePicture) chunks.push_back(PngChunk("eXIf", exif));
    const std::string picture = Filler(pictureSize);
    // The last chunk takes what is left: 20000 bytes give 8192, 8192 and 3616. A picture size of 0
    // writes no IDAT chunk at all.
    for (std::size_t at = 0; at < picture.size(); at += kIdatSize) {
        chunks.push_back(PngChunk("IDAT", picture.substr(at, kIdatSize)));
    }
    if (withExif && place == ChunkPlace::BehindPicture) {
        chunks.push_back(PngChunk("eXIf", exif));
        // The 17 counts the NUL between keyword and text, which would otherwise end the string.
        chunks.push_back(PngChunk("tEXt", std::string("Comment\0converted", 17)));
    }
    chunks.push_back(PngChunk("IEND", ""));
    return PngFileWithChunks(chunks);
}

std::string RiffChunk(std::string_view type, std::string_view data) {
    std::string chunk = std::string(type) + LittleEndian(data.size(), 4) + std::string(data);
    // The pad byte is not part of the stored size: 5 bytes of data are recorded as 5 but the chunk
    // takes 14 with its header. Without it the next chunk would start at an odd position.
    if (data.size() % 2 != 0) chunk.push_back('\0');
    return chunk;
}

std::string WebpFileWithChunks(const std::vector<std::string>& chunks) {
    std::string body = "WEBP";
    for (const std::string& chunk : chunks) body += chunk;
    // The RIFF size covers "WEBP" and the chunks, but not the 8 bytes ahead of them.
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}

std::string WebpFile(const std::string& exif, bool animated, std::size_t pictureSize) {
    constexpr std::size_t kFrameSize = 4 * 1024;
    // The VP8X flags have to agree with the chunks that follow: 0x08 announces EXIF data and 0x02
    // an animation.
    const int flags = (exif.empty() ? 0 : 0x08) | (animated ? 0x02 : 0);
    // Width and height are stored less one in three bytes each, so 15 stands for 16 pixels.
    std::vector<std::string> chunks = {
        RiffChunk("VP8X", std::string(1, static_cast<char>(flags)) + std::string(3, '\0') +
                              LittleEndian(15, 3) + LittleEndian(15, 3))};
    const std::string picture = Filler(pictureSize);
    if (animated) {
        chunks.push_back(RiffChunk("ANIM", std::string(6, '\0')));
        for (std::size_t at = 0; at < picture.size(); at += kFrameSize) {
            chunks.push_back(
                RiffChunk("ANMF", std::string(16, '\0') + picture.substr(at, kFrameSize)));
        }
    } else {
        chunks.push_back(RiffChunk("VP8 ", picture));
    }
    if (!exif.empty()) chunks.push_back(RiffChunk("EXIF", exif));
    return WebpFileWithChunks(chunks);
}

// With `brotli` the bytes behind the type are filler as long as the block, not a real Brotli
// stream, so the file shows only that such a box is present.
std::string JxlFile(const std::string& tiff, bool brotli, std::size_t pictureSize) {
    std::string file = BoxWithSize(12, "JXL ", "\r\n\x87\n") + Box("ftyp", "jxl " + BigEndian(0, 4) + "jxl ") +
                       Box("jxlc", Filler(pictureSize));
    if (tiff.empty()) return file;
    // A brob box holds the type of the box it stands for, then that box's data compressed.
    if (brotli) return file + Box("brob", "Exif" + Filler(tiff.size()));
    return file + Box("Exif", BigEndian(0, 4) + tiff);
}

std::string Jp2File(const std::string& exif, std::size_t pictureSize) {
    // Height, width and three components, then 8 bits per component (stored less one), the
    // compression type and two zero flags.
    const std::string header = Box("ihdr", BigEndian(16, 4) + BigEndian(16, 4) + BigEndian(3, 2) +
                                               std::string("\x07\x07\x00\x00", 4));
    std::string file = BoxWithSize(12, "jP  ", "\r\n\x87\n") + Box("ftyp", "jp2 " + BigEndian(0, 4) + "jp2 ") +
                       Box("jp2h", header);
    // The text is exactly 16 characters long and fills the place of the box's user type; the data
    // follows directly.
    if (!exif.empty()) file += Box("uuid", "JpgTiffExif->JP2" + exif);
    return file + Box("jp2c", Filler(pictureSize));
}

std::string RafFile(const std::string& jpeg, std::size_t pictureSize) {
    // The format and camera numbers, the camera's name and the format version ahead of the
    // directory, whose first entries are the JPEG picture's offset and length.
    std::string header = "FUJIFILMCCD-RAW 0201FF383501";
    header += "X-T5";
    // Padding to fixed positions puts the directory at 84: 60 bytes up to the end of the camera's
    // name, then 4 and 20.
    header.resize(60, '\0');
    header += "0100" + std::string(20, '\0');
    // A fixed place lets the offset be written before the picture is added. The header must stay
    // within 160 bytes, as the later resize would cut off anything longer.
    const std::size_t jpegAt = 160;
    header += BigEndian(jpegAt, 4) + BigEndian(jpeg.size(), 4);
    header += BigEndian(0, 8);  // the CFA header's place: not read
    header.resize(jpegAt, '\0');
    return header + jpeg + Filler(pictureSize);
}

std::string MrwFile(const std::string& tiff, std::size_t pictureSize) {
    // The names begin with a NUL, so they are passed with their length; as plain literals they
    // would be empty.
    const auto block = [](std::string_view name, const std::string& data) {
        return std::string(name) + BigEndian(data.size(), 4) + data;
    };
    const std::string blocks = block({"\0PRD", 4}, "21860002" + Filler(16)) +
                               (tiff.empty() ? "" : block({"\0TTW", 4}, tiff)) +
                               block({"\0WBG", 4}, Filler(12));
    // The length covers the blocks only, so the raw data starts 8 bytes beyond it.
    return std::string("\0MRM", 4) + BigEndian(blocks.size(), 4) + blocks + Filler(pictureSize);
}

std::string X3fFile(const std::vector<std::string>& jpegs, std::size_t pictureSize) {
    // An entry for the directory: the offset counts from the start of the file, and the length
    // includes the section's own header.
    struct Section {
        std::uint64_t offset;
        std::uint64_t length;
        std::string type;
    };
    // The header: its mark, version, a unique number, mark bits, sizes, then texts.
    std::string file = "FOVb" + LittleEndian(0x00020002, 4) + Filler(16) + LittleEndian(0, 4) +
                       LittleEndian(2640, 4) + LittleEndian(1760, 4) + LittleEndian(0, 4) +
                       std::string(32, '\0');
    std::vector<Section> sections;
    // An image section: "SECi", version, image type, data format, columns, rows, row size.
    const auto image = [&](std::uint64_t format, const std::string& data) {
        const std::string section = "SECi" + LittleEndian(0x00020000, 4) + LittleEndian(2, 4) +
                                    LittleEndian(format, 4) + LittleEndian(640, 4) +
                                    LittleEndian(480, 4) + LittleEndian(0, 4) + data;
        // The position must be noted before the section is appended, while the file's length is
        // still its offset.
        sections.push_back({file.size(), section.size(), "IMA2"});
        file += section;
    };
    image(6, Filler(pictureSize));  // raw data of the sensor's own format
    for (const std::string& jpeg : jpegs) image(18, jpeg);
    const std::string properties = "SECp" + LittleEndian(0x00020000, 4) + Filler(24);
    sections.push_back({file.size(), properties.size(), "PROP"});
    file += properties;

    const std::size_t directory = file.size();
    file += "SECd" + LittleEndian(0x00020000, 4) + LittleEndian(sections.size(), 4);
    for (const Section& section : sections) {
        file += LittleEndian(section.offset, 4) + LittleEndian(section.length, 4) + section.type;
    }
    // The last four bytes hold the directory's offset, so a reader starts from the end of the file
    // and nothing may be added behind them.
    return file + LittleEndian(directory, 4);
}

std::string PsdFile(const std::string& tiff, const std::string& thumbnail,
                    std::size_t pictureSize, std::string_view signature,
                    const std::string& further) {
    // A resource: signature, ID, an empty name padded to two bytes, the length and the data
    // padded to even length.
    const auto resource = [&](std::uint64_t id, const std::string& data) {
        // The two NULs are an empty name: a length byte of zero and its padding. The data's length
        // is written without the pad byte that may follow.
        std::string block = std::string(signature) + BigEndian(id, 2) + std::string(2, '\0') +
                            BigEndian(data.size(), 4) + data;
        if (data.size() % 2 != 0) block.push_back('\0');
        return block;
    };
    std::string resources = resource(0x03ED, Filler(16));  // resolution information
    if (!tiff.empty()) resources += resource(0x0422, tiff);
    if (!thumbnail.empty()) {
        // Format 1 (JPEG), width, height, row bytes, total and compressed size, bits per
        // pixel and planes.
        resources += resource(0x040C, BigEndian(1, 4) + BigEndian(160, 4) + BigEndian(120, 4) +
                                          BigEndian(480, 4) + BigEndian(57600, 4) +
                                          BigEndian(thumbnail.size(), 4) + BigEndian(24, 2) +
                                          BigEndian(1, 2) + thumbnail);
    }
    // These bytes count towards the section's length, so they must be complete resource blocks,
    // padding included.
    resources += further;
    const std::string header = "8BPS" + BigEndian(1, 2) + std::string(6, '\0') + BigEndian(3, 2) +
                               BigEndian(16, 4) + BigEndian(16, 4) + BigEndian(8, 2) +
                               BigEndian(3, 2);
    // The zero lengths mark an empty colour mode section and an empty layer section; the two-byte
    // zero is the compression method, meaning raw data.
    return header + BigEndian(0, 4) + BigEndian(resources.size(), 4) + resources +
           BigEndian(0, 4) + BigEndian(0, 2) + Filler(pictureSize);
}

std::string LosslessJpeg(std::size_t size) {
    // SOF3: precision, rows, columns, one component.
    const std::string frame = "\xFF\xC3" + BigEndian(11, 2) + "\x0C" + BigEndian(16, 2) +
                              BigEndian(16, 2) + std::string("\x01\x01\x11\x00", 4);
    const std::string scan = "\xFF\xDA" + BigEndian(8, 2) + std::string("\x01\x01\x00\x01\x00\x00", 6);
    // The filler has no FF, so a reader looking for the next marker behind the scan header finds
    // the end mark.
    return "\xFF\xD8" + frame + scan + Filler(size) + "\xFF\xD9";
}

}  // namespace fixture

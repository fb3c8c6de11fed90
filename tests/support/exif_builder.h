// Builds EXIF blocks and JPEG files for the tests, in either byte order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

enum class Order { LittleEndian, BigEndian };  // "II" and "MM"

// TIFF field types.
enum Type : std::uint16_t {
    kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSByte = 6,
    kUndefined = 7, kSShort = 8, kSLong = 9, kSRational = 10, kFloat = 11, kDouble = 12,
};

// One entry value. Numeric elements are written in the builder's byte order; `raw` bytes
// (texts, undefined data, or any value given as stored) are written as they stand.
struct Value {
    std::uint16_t type = kUndefined;
    std::uint32_t count = 0;             // the entry's count field
    std::vector<std::int64_t> numbers;   // elements; a rational is two: numerator, denominator
    std::string raw;                     // used when `numbers` is empty
};

Value Ascii(const std::string& text);          // the text and its NUL; count includes the NUL
Value Undefined(const std::string& bytes);
Value Byte(std::uint8_t value);
Value Short(std::uint16_t value);
Value Shorts(std::vector<std::int64_t> values);
Value Long(std::uint32_t value);
Value Rational(std::uint32_t numerator, std::uint32_t denominator);
Value SRational(std::int32_t numerator, std::int32_t denominator);
// Several rationals, each given as {numerator, denominator}.
Value Rationals(std::vector<std::pair<std::uint32_t, std::uint32_t>> fractions);
// Any type and count with bytes exactly as stored in the file (no byte-order handling).
Value Raw(std::uint16_t type, std::uint32_t count, const std::string& bytes);

// How a maker note is framed: the header written before its directory, where its offsets
// count from and its byte order.
struct MakerNoteFrame {
    std::string header;
    std::optional<std::uint32_t> base = std::nullopt;  // this byte of the note; none: the TIFF header
    std::optional<Order> order = std::nullopt;         // none: the block's
    // Added to every offset the note stores, as an editor that moved the note leaves them.
    std::int64_t staleBy = 0;
};

class ExifBuilder {
public:
    using Dir = int;

    explicit ExifBuilder(Order order = Order::LittleEndian);

    Dir First() const { return 0; }  // the first directory, made by the constructor
    Dir NewDirectory();

    // Entries are written in the order they are added.
    void Add(Dir dir, std::uint16_t tag, const Value& value);
    // A LONG entry whose value is the offset of `target` (for example 0x8769, the Exif pointer).
    void PointAt(Dir dir, std::uint16_t tag, Dir target);
    // A MakerNote entry (0x927C, UNDEFINED) whose value holds the directory `makerNote`,
    // written in place together with its values.
    void AddMakerNote(Dir dir, Dir makerNote);
    // The same with a frame of the maker's own. Directories that the note points at with
    // PointAt are written in the note's order and offsets, wherever they stand.
    void AddMakerNote(Dir dir, Dir makerNote, const MakerNoteFrame& frame);
    // A LONG entry of a maker-note directory that points at `sub`, written inside the note
    // among the directory's values, in the note's order and offsets.
    void EmbedDirectory(Dir dir, std::uint16_t tag, Dir sub);
    // A JPEG thumbnail: entries 0x0201 (its offset) and 0x0202 (its length) in `dir`, and
    // `picture` after all directories.
    void AddThumbnail(Dir dir, const std::string& picture);

    // The next-directory offset of `from` points at `to`; by default it is 0.
    void Chain(Dir from, Dir to);
    // The next-directory offset of `dir` is written as this raw number.
    void SetNextOffset(Dir dir, std::uint32_t offset);
    // No next-directory offset is written behind `dir` (as some maker notes do): the bytes
    // that follow it are `trailing`.
    void OmitNextOffset(Dir dir, const std::string& trailing);
    // The first-directory offset in the TIFF header, instead of the real one.
    void SetFirstOffset(std::uint32_t offset);

    // The TIFF block, starting with the byte-order mark.
    std::string Tiff() const;
    // The offset of a directory from the start of the TIFF block.
    std::uint32_t OffsetOf(Dir dir) const;
    // A complete JPEG file: start of image, the APP1 segment with this block, a small picture.
    std::string Jpeg() const;

private:
    struct Entry {
        std::uint16_t tag;
        Value value;
        int pointsAt = -1;     // a directory whose offset is the value
        int makerNote = -1;    // a directory held in the value
        int pointsAtData = -1; // a data block whose offset is the value
        std::optional<MakerNoteFrame> frame = std::nullopt;  // of the maker note held in the value
        int embeds = -1;       // a directory written behind the values, whose offset is the value
    };
    struct Directory {
        std::vector<Entry> entries;
        int next = -1;
        bool hasRawNext = false;
        std::uint32_t rawNext = 0;
        bool omitNext = false;
        std::string trailing;
        bool insideMakerNote = false;
    };

    std::string Layout(std::vector<std::uint32_t>& offsets) const;

    Order order_;
    std::vector<Directory> dirs_;
    std::vector<std::string> data_;  // written after the directories
    bool hasFirstOffset_ = false;
    std::uint32_t firstOffset_ = 0;
};

// A complete, viewable baseline JPEG picture (start of image to end of image).
std::string SmallJpegPicture();

struct Rgb {
    int r, g, b;
};
// A baseline JPEG picture of any size up to 65535 x 65535, its pixels from `pixelAt`. Blocks
// of 8 x 8 pixels of one colour are quick to make, so a very large picture of a few areas is.
std::string JpegPicture(int width, int height, const std::function<Rgb(int x, int y)>& pixelAt);

// Start of image, an APP1 "Exif" segment holding `tiff`, then `picture` (a JPEG picture whose
// own start of image is left out).
std::string JpegWithExif(const std::string& tiff, const std::string& picture = SmallJpegPicture());
// The same file with comment segments of zeros after the start of image, so that the APP1
// segment starts at `at` (6 or more, or 2).
std::string JpegWithExifAt(std::size_t at, const std::string& tiff);

// A writable folder of its own for one test, made empty.
std::string TestFolder(const std::string& name);
// The file-system path of a UTF-8 path, as every path in the program is.
std::filesystem::path FsPath(const std::string& path);
// Writes `bytes` to the file at `path`.
void WriteFile(const std::string& path, const std::string& bytes);

// Makes a folder the current folder while it lives, so that a test of relative names writes
// nowhere else.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace fixture

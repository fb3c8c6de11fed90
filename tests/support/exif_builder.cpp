/*
 * Assembles a TIFF block from directories of tagged values and can wrap it in a JPEG file. The
 * free functions make a Value, and ExifBuilder collects such values as entries of directories
 * known by their index; entries that refer to a directory or a data block keep an index instead of
 * an offset. Nothing is laid out until Tiff, OffsetOf or Jpeg is called, so directories can be
 * linked and filled in any order. Layout then places everything, and Tiff runs it twice so that
 * references to blocks written later come out right.
 */
#include "support/exif_builder.h"

#include <algorithm>
#include <utility>

namespace fixture {

namespace {

constexpr std::uint16_t kMakerNoteTag = 0x927C;

// Bytes per numeric element; a rational's halves count as two elements.
int ElementWidth(std::uint16_t type) {
    switch (type) {
    case kShort: case kSShort: return 2;
    case kLong: case kSLong: case kFloat: case kRational: case kSRational: return 4;
    case kDouble: return 8;
    default: return 1;
    }
}

class ByteWriter {
public:
    explicit ByteWriter(Order order) : order_(order) {}

    void Put(std::uint64_t number, int width) {
        for (int i = 0; i < width; ++i) {
            // The number 0x0102 in two bytes comes out as 02 01 in little-endian order (shifts 0,
            // 8) and as 01 02 in big-endian order (shifts 8, 0).
            const int shift = order_ == Order::LittleEndian ? 8 * i : 8 * (width - 1 - i);
            bytes_.push_back(static_cast<char>((number >> shift) & 0xFF));
        }
    }
    void Put16(std::uint32_t number) { Put(number, 2); }
    void Put32(std::uint32_t number) { Put(number, 4); }
    void PutBytes(const std::string& bytes) { bytes_ += bytes; }
    // Out-of-line values start at even offsets, as TIFF asks.
    void PadToEven() {
        if (bytes_.size() % 2 != 0) bytes_.push_back('\0');
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
    const std::string& Bytes() const { return bytes_; }

private:
    Order order_;
    std::string bytes_;
};

// Elements are written by their low bytes, so a negative number comes out in two's complement: -1
// as kSLong is FF FF FF FF. For kFloat and kDouble the integer is taken as the bit pattern, with
// no conversion.
std::string ValueBytes(const Value& value, Order order) {
    if (value.numbers.empty()) return value.raw;
    ByteWriter writer(order);
    for (std::int64_t number : value.numbers)
        writer.Put(static_cast<std::uint64_t>(number), ElementWidth(value.type));
    return writer.Bytes();
}

Value Numbers(std::uint16_t type, std::uint32_t count, std::vector<std::int64_t> numbers) {
    Value value;
    value.type = type;
    value.count = count;
    value.numbers = std::move(numbers);
    return value;
}

}  // namespace

Value Ascii(const std::string& text) {
    return Raw(kAscii, static_cast<std::uint32_t>(text.size() + 1), text + '\0');
}

Value Undefined(const std::string& bytes) {
    return Raw(kUndefined, static_cast<std::uint32_t>(bytes.size()), bytes);
}

Value Byte(std::uint8_t value) { return Numbers(kByte, 1, {value}); }

Value Short(std::uint16_t value) { return Numbers(kShort, 1, {value}); }

Value Shorts(std::vector<std::int64_t> values) {
    // Counted before the vector is moved away, since a moved-from vector no longer tells its size
    // reliably.
    const auto count = static_cast<std::uint32_t>(values.size());
    return Numbers(kShort, count, std::move(values));
}

Value Long(std::uint32_t value) { return Numbers(kLong, 1, {value}); }

Value Rational(std::uint32_t numerator, std::uint32_t denominator) {
    // The count is 1 although two numbers are stored: TIFF counts whole fractions.
    return Numbers(kRational, 1, {numerator, denominator});
}

Value SRational(std::int32_t numerator, std::int32_t denominator) {
    return Numbers(kSRational, 1, {numerator, denominator});
}

Value Rationals(std::vector<std::pair<std::uint32_t, std::uint32_t>> fractions) {
    std::vector<std::int64_t> numbers;
    for (const auto& [numerator, denominator] : fractions) {
        numbers.push_back(numerator);
        numbers.push_back(denominator);
    }
    return Numbers(kRational, static_cast<std::uint32_t>(fractions.size()), std::move(numbers));
}

Value Raw(std::uint16_t type, std::uint32_t count, const std::string& bytes) {
    Value value;
    value.type = type;
    value.count = count;
    value.raw = bytes;
    return value;
}

// Directory 0 exists from the start, which is what First() relies on.
ExifBuilder::ExifBuilder(Order order) : order_(order), dirs_(1) {}

ExifBuilder::Dir ExifBuilder::NewDirectory() {
    dirs_.emplace_back();
    return static_cast<Dir>(dirs_.size() - 1);
}

// An unknown `dir` throws std::out_of_range through at(), here and in the other methods that
// change a directory.
void ExifBuilder::Add(Dir dir, std::uint16_t tag, const Value& value) {
    dirs_.at(dir).entries.push_back({tag, value});
}

void ExifBuilder::PointAt(Dir dir, std::uint16_t tag, Dir target) {
    dirs_.at(target);  // a target that does not exist is the test's mistake: fail here
    // Long(0) supplies the type and the count; Layout writes the target's offset in place of the
    // zero.
    Entry entry{tag, Long(0)};
    entry.pointsAt = target;
    dirs_.at(dir).entries.push_back(entry);
}

// The empty value has count 0, which Layout replaces by the length of the finished note. The flag
// on `makerNote` keeps Layout from writing that directory a second time at the top level.
void ExifBuilder::AddMakerNote(Dir dir, Dir makerNote) {
    Entry entry{kMakerNoteTag, Undefined("")};
    entry.makerNote = makerNote;
    dirs_.at(makerNote).insideMakerNote = true;
    dirs_.at(dir).entries.push_back(entry);
}

void ExifBuilder::AddMakerNote(Dir dir, Dir makerNote, const MakerNoteFrame& frame) {
    AddMakerNote(dir, makerNote);
    // The call above has just appended the note's entry, so back() is that entry.
    dirs_.at(dir).entries.back().frame = frame;
}

void ExifBuilder::EmbedDirectory(Dir dir, std::uint16_t tag, Dir sub) {
    Entry entry{tag, Long(0)};
    entry.embeds = sub;
    // As with a maker note, the flag leaves the writing to the entry that holds the directory.
    dirs_.at(sub).insideMakerNote = true;
    dirs_.at(dir).entries.push_back(entry);
}

void ExifBuilder::AddThumbnail(Dir dir, const std::string& picture) {
    Entry offset{0x0201, Long(0)};
    // The index the picture will get, so it has to be read before the push_back below.
    offset.pointsAtData = static_cast<int>(data_.size());
    dirs_.at(dir).entries.push_back(offset);
    Add(dir, 0x0202, Long(static_cast<std::uint32_t>(picture.size())));
    data_.push_back(picture);
}

void ExifBuilder::Chain(Dir from, Dir to) {
    dirs_.at(to);
    dirs_.at(from).next = to;
}

// A raw offset wins over Chain, and OmitNextOffset wins over both, whatever the order of the
// calls.
void ExifBuilder::SetNextOffset(Dir dir, std::uint32_t offset) {
    Directory& d = dirs_.at(dir);
    d.hasRawNext = true;
    d.rawNext = offset;
}

void ExifBuilder::OmitNextOffset(Dir dir, const std::string& trailing) {
    Directory& d = dirs_.at(dir);
    d.omitNext = true;
    d.trailing = trailing;
}

void ExifBuilder::SetFirstOffset(std::uint32_t offset) {
    hasFirstOffset_ = true;
    firstOffset_ = offset;
}

// Writes with the offsets given in `offsets` (one per directory, then one per data block) and
// stores there the offsets at which they land. Sizes never depend on the offsets written, so
// a second run with the offsets of the first one gives the finished block.
std::string ExifBuilder::Layout(std::vector<std::uint32_t>& offsets) const {
    // The copy keeps the previous run's offsets readable while `offsets` is filled anew. Callers
    // pass one slot per directory, so the resize adds the slots of the data blocks; on a first run
    // all targets are 0.
    std::vector<std::uint32_t> targets = offsets;
    targets.resize(dirs_.size() + data_.size());
    offsets.assign(targets.size(), 0);
    ByteWriter out(order_);

    // A directory with its values, starting at offset `start`, in byte order `order`; the
    // offsets it stores count from `origin`, plus `stale`.
    auto writeDirectory = [&](auto& self, Dir id, std::uint32_t start, Order order,
                              std::uint32_t origin, std::int64_t stale) -> std::string {
        const Directory& dir = dirs_[id];
        offsets[id] = start;
        // A value at position 150 with origin 110 and `stale` 0 is stored as 40; a `stale` of 8
        // makes it 48.
        const auto stored = [&](std::uint32_t position) {
            return static_cast<std::uint32_t>(position - origin + stale);
        };
        ByteWriter block(order);
        std::string values;
        // Values follow the entry count, 12 bytes per entry and the next-directory offset: with 3
        // entries at offset 8 they start at 8 + 2 + 36 + 4 = 50.
        std::uint32_t valuesStart = start + 2 + 12 * static_cast<std::uint32_t>(dir.entries.size());
        if (dir.omitNext) {
            valuesStart += static_cast<std::uint32_t>(dir.trailing.size());
            // This must agree with PadToEven below, which pads by the block's own length, so
            // `start` has to be even. One entry at offset 8 with 3 trailing bytes ends at 25, and
            // the values start at 26.
            valuesStart += valuesStart % 2;
        } else {
            valuesStart += 4;
        }
        block.Put16(static_cast<std::uint32_t>(dir.entries.size()));
        for (const Entry& entry : dir.entries) {
            std::string bytes;
            std::uint32_t count = entry.value.count;
            const bool holdsDirectory = entry.makerNote >= 0;
            if (holdsDirectory) {
                // The note will be appended to `values`, so its place in the file is known before
                // its bytes are. With the note at 100, an 18-byte header and base 10, its
                // directory starts at 118 and its offsets count from 110. Without a base it keeps
                // the enclosing origin, and its staleness adds to the enclosing one.
                const std::uint32_t noteStart = valuesStart + static_cast<std::uint32_t>(values.size());
                const MakerNoteFrame frame = entry.frame.value_or(MakerNoteFrame{});
                const std::uint32_t noteOrigin = frame.base ? noteStart + *frame.base : origin;
                const std::uint32_t directoryStart =
                    noteStart + static_cast<std::uint32_t>(frame.header.size());
                // The lambda gets itself as an argument because it cannot name itself; the
                // recursion also records where the nested directory lands.
                bytes = frame.header + self(self, entry.makerNote, directoryStart,
                                            frame.order.value_or(order), noteOrigin,
                                            frame.base ? frame.staleBy : stale + frame.staleBy);
                count = static_cast<std::uint32_t>(bytes.size());
            } else if (entry.embeds >= 0) {
                // Written among the values; the entry's offset field points at it.
                bytes = self(self, entry.embeds, valuesStart + static_cast<std::uint32_t>(values.size()),
                             order, origin, stale);
            } else if (entry.pointsAt >= 0 || entry.pointsAtData >= 0) {
                ByteWriter target(order);
                // Four bytes are written whether or not the target is known yet, so the layout is
                // the same in both runs. Data blocks come after the directories in `targets`.
                target.Put32(entry.pointsAt >= 0 ? targets[entry.pointsAt]
                                                 : targets[dirs_.size() + entry.pointsAtData]);
                bytes = target.Bytes();
            } else {
                bytes = ValueBytes(entry.value, order);
            }

            block.Put16(entry.tag);
            block.Put16(entry.value.type);
            block.Put32(count);
            // Up to four bytes sit in the entry itself, such as two shorts; a rational's eight go
            // out of line. A maker note goes out of line even when short, because its offsets were
            // worked out for a place among the values.
            if (bytes.size() <= 4 && !holdsDirectory) {
                // The padding goes behind the value in either byte order: the short 100 in
                // big-endian order is 00 64 00 00.
                bytes.resize(4, '\0');
                block.PutBytes(bytes);
            } else {
                block.Put32(stored(valuesStart + static_cast<std::uint32_t>(values.size())));
                values += bytes;
                // Keeps the next value at an even distance from the start of the values.
                if (values.size() % 2 != 0) values.push_back('\0');
            }
        }

        if (dir.omitNext) {
            block.PutBytes(dir.trailing);
            block.PadToEven();
        } else if (dir.hasRawNext) {
            block.Put32(dir.rawNext);
        } else {
            // A next offset of 0 ends the chain.
            block.Put32(dir.next >= 0 ? targets[dir.next] : 0);
        }
        return block.Bytes() + values;
    };

    out.PutBytes(order_ == Order::LittleEndian ? "II" : "MM");
    out.Put16(42);
    out.Put32(0);  // the first-directory offset, filled in below
    for (Dir id = 0; id < static_cast<Dir>(dirs_.size()); ++id) {
        // These were or will be written inside the entry that holds them; writing them here too
        // would overwrite their recorded offsets.
        if (dirs_[id].insideMakerNote) continue;
        out.PadToEven();
        out.PutBytes(writeDirectory(writeDirectory, id, out.Size(), order_, 0, 0));
    }
    for (std::size_t i = 0; i < data_.size(); ++i) {
        out.PadToEven();
        offsets[dirs_.size() + i] = out.Size();
        out.PutBytes(data_[i]);
    }

    std::string tiff = out.Bytes();
    ByteWriter first(order_);
    // The header's bytes 4 to 7 can be filled only now, when the first directory has its place.
    first.Put32(hasFirstOffset_ ? firstOffset_ : offsets[First()]);
    tiff.replace(4, 4, first.Bytes());
    return tiff;
}

// The first run finds where everything lands, the second writes those offsets into the references.
std::string ExifBuilder::Tiff() const {
    std::vector<std::uint32_t> offsets(dirs_.size());
    Layout(offsets);
    return Layout(offsets);
}

std::uint32_t ExifBuilder::OffsetOf(Dir dir) const {
    std::vector<std::uint32_t> offsets(dirs_.size());
    // One run is enough, because the positions do not depend on the offsets written.
    Layout(offsets);
    return offsets.at(dir);
}

std::string ExifBuilder::Jpeg() const { return JpegWithExif(Tiff()); }

std::string JpegWithExif(const std::string& tiff, const std::string& picture) {
    // The length counts its own two bytes, the six of the identifier and the block, so a block of
    // 100 bytes gives 108. The cap keeps the number within the two-byte field.
    const std::size_t length = std::min<std::size_t>(2 + 6 + tiff.size(), 0xFFFF);
    std::string jpeg = "\xFF\xD8\xFF\xE1";
    jpeg.push_back(static_cast<char>(length >> 8));
    jpeg.push_back(static_cast<char>(length & 0xFF));
    jpeg += std::string("Exif\0\0", 6);
    jpeg += tiff;
    jpeg.append(picture, 2);
    return jpeg;
}

std::string JpegWithExifAt(std::size_t at, const std::string& tiff) {
    std::string jpeg = "\xFF\xD8";
    while (jpeg.size() < at) {
        // A comment segment takes `length` + 2 bytes and at least 4, so each gap left to fill must
        // be 4 or more. For `at` 6 the length is 2 and the segment FF FE 00 02; for 100000 a first
        // segment of 65537 bytes is followed by one of 34461.
        const std::size_t length = std::min<std::size_t>(at - jpeg.size() - 2, 0xFFFF);
        jpeg += "\xFF\xFE";
        jpeg.push_back(static_cast<char>(length >> 8));
        jpeg.push_back(static_cast<char>(length & 0xFF));
        jpeg += std::string(length - 2, '\0');
    }
    // The start of image is already written, so the one from JpegWithExif is cut off.
    return jpeg + JpegWithExif(tiff).substr(2);
}

}  // namespace fixture

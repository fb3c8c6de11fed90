#include "metadata/tag_interpretation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "common/number_format.h"
#include "common/text_helpers.h"
#include "language/lang_table.h"
#include "metadata/clean_text.h"
#include "metadata/colour_space.h"
#include "metadata/flash_description.h"
#include "metadata/gps_position.h"
#include "metadata/icc_profile.h"
#include "metadata/lens_and_serials.h"
#include "metadata/makernotes/maker_notes.h"
#include "metadata/picture_info.h"
#include "metadata/store_text.h"
#include "metadata/time_offset.h"
#include "metadata/value_decoding.h"
#include "metadata/value_lists.h"
#include "platform/platform.h"

namespace {

std::string_view Piece(std::string_view text, std::size_t first, std::size_t length) {
    return text.substr(std::min(first, text.size()), length);
}

double Quotient(std::string_view value) { return RationalQuotient(value).value_or(0); }

// Numerator / denominator; a resolution below 1 is taken as written the wrong way round, so
// that 1/72 is 72 as 72/1 is. A zero gives no resolution.
double ResolutionRule(std::string_view value) {
    const double n = UnsignedValue(value, 0, 4);
    const double d = UnsignedValue(value, 4, 4);
    if (n == 0 || d == 0) return 0;
    return n >= d ? n / d : d / n;
}

std::int32_t Code(std::string_view value) { return ReadUInt16LE(value); }

// YYYY:MM:DD HH:MM:SS, cut at its NUL, in the language's date pattern.
void AppendDateText(std::string& out, std::string_view cut) {
    const std::string_view t = TrimSpaces(cut);
    std::array<std::string_view, 4> pieces = {Piece(t, 8, 2), Piece(t, 5, 2), Piece(t, 0, 4),
                                              Piece(t, 11, 8)};
    // Only a broken date has bytes beyond ASCII to decode.
    std::array<std::string, 4> decoded;
    if (!IsAscii(t)) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            decoded[i] = platform::DecodeCodePage(pieces[i]);
            pieces[i] = decoded[i];
        }
    }
    AppendLangText(out, "Main|IFD0DateTime", "$s1$.$s2$.$s3$, $s4$", pieces);
}

// Four digits such as 0221 as 2.21; a trailing zero of the minor number is dropped.
std::string VersionText(std::string_view value) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // As nearly every file writes them: the digits are taken as they stand.
    if (value.size() >= 4 && std::all_of(value.begin(), value.begin() + 4, isDigit)) {
        std::string text;
        if (value[0] != '0') text += value[0];
        text += value[1];
        text += '.';
        // The minor number without its trailing zero: 10 as 1, 01 as 1, 00 as 0.
        if (value[2] != '0') text += value[2];
        if (value[3] != '0' || value[2] == '0') text += value[3];
        return text;
    }
    const auto number = [value](std::size_t first) {
        const double read = WholePart(LeadingNumber(Piece(value, first, 2)));
        return DecimalText(static_cast<long long>(read));
    };
    std::string minor = number(2);
    if (minor.back() == '0') minor.resize(1);
    return number(0) + "." + minor;
}

// Times longer than a second as their number of seconds.
std::string SecondsText(double seconds) {
    if (seconds == WholePart(seconds)) return WholeNumberText(seconds);
    return FormatNumber(seconds, NumberPattern::OneDecimal);
}

// A time of a second or less that is a unit fraction 1/k is shown as one, also when written
// with a rounded denominator (within 0.5 %, as 167/1000 for 1/6); others, such as 6/10 and
// 10/29, as a decimal. Below 1/10 s two decimals would lose the time, so the nearest unit
// fraction, within 5 % of it there, stands for it (16666/1000000 as 1/60).
std::string ExposureTimeRule(std::string_view value) {
    RationalResult time = RationalText(value, RationalMode::Quotient);
    const double n = UnsignedValue(value, 0, 4);
    const double d = UnsignedValue(value, 4, 4);
    if (!time.number || n == 0) return std::move(time.text);
    if (n > d) return SecondsText(*time.number);
    const double k = WholePart(d / n + 0.5);
    constexpr double kRounding = 0.005;
    constexpr double kShortest = 0.1;
    if (*time.number < kShortest || std::fabs(d - k * n) <= kRounding * k * n) {
        return std::move(time.text);
    }
    return FormatNumber(*time.number, NumberPattern::UpToTwoDecimals);
}

// The APEX value s stands for a time of 2^-s seconds. Absurd values from broken files give
// long texts; only a time too large for a number gives none.
std::string ShutterSpeedRule(std::string_view value) {
    const double s = SignedRationalQuotient(value).value_or(0);
    if (s < 0) {
        const double seconds = std::exp2(-s);
        return std::isfinite(seconds) ? SecondsText(seconds) : std::string();
    }
    const double w = WholePart(std::exp2(s) + 0.9);
    return std::isfinite(w) ? "1/" + WholeNumberText(w) : std::string();
}

// The base is 1.4142 exactly, not the square root of two.
double ApertureRule(std::string_view value) { return std::pow(1.4142, Quotient(value)); }

// The comment's character code comes first: ASCII, and UNICODE for UTF-16 in the block's
// byte order. Other codes (JIS, undefined) give no comment.
std::string CommentRule(std::string_view value) {
    constexpr std::size_t kCodeSize = 8;
    constexpr std::string_view kAsciiCode{"ASCII\0\0\0", kCodeSize};
    constexpr std::string_view kUnicodeCode{"UNICODE\0", kCodeSize};
    if (value.size() <= kCodeSize) return {};
    if (value.starts_with(kAsciiCode)) return CleanText(value.substr(kCodeSize));
    if (value.starts_with(kUnicodeCode)) {
        return Utf16Text(value.substr(kCodeSize), PicInfo.ByteOrder == "MM");
    }
    return {};
}

std::optional<std::int32_t> PixelRule(std::string_view value) {
    if (value.size() == 2) return ReadUInt16LE(value);
    if (value.size() == 4) return ReadInt32LE(value);
    return std::nullopt;
}

// A value of another length leaves both fields as they were.
template <auto Field, auto StoredField>
void StorePixels(std::string_view value) {
    if (const std::optional<std::int32_t> pixels = PixelRule(value)) {
        PicInfo.*Field = *pixels;
        // A LONG above 2^31 - 1 as stored, not as the report's signed number.
        PicInfo.*StoredField = static_cast<std::uint32_t>(*pixels);
    }
}

std::string FlashRule(std::string_view value) { return FlashDescription(Code(value)); }

// The later lines take a code of one SHORT, or of a LONG or BYTE as some programs write it.
std::optional<std::int32_t> NumberCode(std::string_view value) {
    const std::optional<std::uint32_t> number = SingleUnsignedValue(value);
    if (!number || *number > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

std::int32_t NumberCodeOrZero(std::string_view value) { return NumberCode(value).value_or(0); }

// ISO speeds come as a list of SHORTs: only a single one is a number.
std::optional<std::int32_t> SingleShort(std::string_view value) {
    if (value.size() != 2) return std::nullopt;
    return ReadUInt16LE(value);
}

// The code and its name in the list; a value that holds no code is named as unknown.
template <auto CodeField, auto TextField, const ValueList& List>
void StoreListed(std::string_view value) {
    const std::optional<std::int32_t> code = NumberCode(value);
    PicInfo.*CodeField = code;
    AssignListedText(PicInfo.*TextField, List, code.value_or(-1));
}

// One decimal, without a trailing zero decimal, with "+" before a positive correction.
std::string ExposureBiasText(double bias) {
    std::string text = FormatNumber(bias, NumberPattern::OneDecimal);
    const std::string zeroDecimal = ReportNumberSeparators().decimal + "0";
    if (text.ends_with(zeroDecimal)) text.resize(text.size() - zeroDecimal.size());
    return bias > 0 && text != "0" ? "+" + text : text;
}

// Too short a value gives no number, as a zero denominator does: the correction is an
// addition to the report, which must not fail on it.
void StoreExposureBias(std::string_view value) {
    constexpr std::size_t kRationalSize = 8;
    const std::optional<double> bias =
        value.size() >= kRationalSize ? SignedRationalQuotient(value) : std::nullopt;
    PicInfo.ExposureBias = bias;
    PicInfo.ExposureBiasText = bias ? ExposureBiasText(*bias) : std::string();
}

// Stores what `Rule` makes of the value in the field; a rule giving nothing for a field that
// cannot hold nothing leaves it as it is.
template <auto Field, auto Rule>
void Store(std::string_view value) {
    auto result = Rule(value);
    if constexpr (std::is_assignable_v<decltype(PicInfo.*Field)&, decltype(result)>) {
        PicInfo.*Field = std::move(result);
    } else {
        if (result) PicInfo.*Field = *result;
    }
}

// The field the report shows and the one that keeps the value as stored.
template <auto Field, auto Rule, auto StoredField, auto StoredRule>
void StoreBoth(std::string_view value) {
    Store<Field, Rule>(value);
    Store<StoredField, StoredRule>(value);
}

// A listed text and its code as stored.
template <auto Field, const ValueList& List, auto CodeField>
void StoreCoded(std::string_view value) {
    AssignListedText(PicInfo.*Field, List, Code(value));
    Store<CodeField, NumberCode>(value);
}

// The stored text is the value cut at its NUL, which the date text is made from. Both are
// written into the record's texts, in the room that the last file's dates left them.
template <auto Field, auto StoredField>
void StoreDate(std::string_view value) {
    std::string& stored = PicInfo.*StoredField;
    stored.assign(CutAtNul(value));
    std::string& date = PicInfo.*Field;
    date.clear();
    AppendDateText(date, stored);
}

// The colour space shown follows each of the entries it comes from.
template <auto Field, auto Rule>
void StoreColour(std::string_view value) {
    Store<Field, Rule>(value);
    ShowColourSpace();
}

struct TagRule {
    int kind;
    int tag;
    void (*store)(std::string_view value);
    bool worded = false;  // its texts follow the language
};

constexpr bool kWorded = true;

using P = PictureInfo;

constexpr TagRule kTagRules[] = {
    {kFirstDirectory, 0x010E, StoreText<&P::Description>},
    {kFirstDirectory, 0x010F, StoreText<&P::Make>},
    {kFirstDirectory, 0x0110, StoreText<&P::Model>},
    {kFirstDirectory, 0x011A,
     StoreBoth<&P::XResolution, ResolutionRule, &P::XResolutionStored, RationalQuotient>},
    {kFirstDirectory, 0x011B,
     StoreBoth<&P::YResolution, ResolutionRule, &P::YResolutionStored, RationalQuotient>},
    {kFirstDirectory, 0x0128,
     StoreCoded<&P::ResolutionUnitText, kResolutionUnits, &P::ResolutionUnitCode>, kWorded},
    {kFirstDirectory, 0x0131, StoreText<&P::Software>},
    {kFirstDirectory, 0x0132, StoreDate<&P::DateTimeModified, &P::DateTimeModifiedStored>, kWorded},
    {kFirstDirectory, 0x8298, StoreText<&P::Copyright>},
    {kFirstDirectory, 0x013B, StoreText<&P::Artist>},
    {kFirstDirectory, 0x0112,
     StoreListed<&P::Orientation, &P::OrientationText, kOrientations>, kWorded},
    {kFirstDirectory, 0x8773, StoreColour<&P::ColourProfileDescription, IccProfileDescription>},

    {kExifDirectory, 0x829A,
     StoreBoth<&P::ExposureTimeText, ExposureTimeRule, &P::ExposureTimeStored, RationalQuotient>},
    {kExifDirectory, 0x829D, StoreBoth<&P::FNumber, Quotient, &P::FNumberStored, RationalQuotient>},
    {kExifDirectory, 0x8822,
     StoreCoded<&P::ExposureProgramText, kExposurePrograms, &P::ExposureProgramCode>, kWorded},
    {kExifDirectory, 0x8827, StoreBoth<&P::IsoSpeed, Code, &P::IsoSpeedStored, SingleShort>},
    {kExifDirectory, 0x9000, Store<&P::ExifVersion, VersionText>},
    {kExifDirectory, 0x9003, StoreDate<&P::DateTimeOriginal, &P::DateTimeOriginalStored>, kWorded},
    {kExifDirectory, 0x9004,
     StoreDate<&P::DateTimeDigitized, &P::DateTimeDigitizedStored>, kWorded},
    {kExifDirectory, 0x9010, Store<&P::OffsetTime, TimeOffsetText>},
    {kExifDirectory, 0x9011, Store<&P::OffsetTimeOriginal, TimeOffsetText>},
    {kExifDirectory, 0x9012, Store<&P::OffsetTimeDigitized, TimeOffsetText>},
    {kExifDirectory, 0x9102, Store<&P::CompressedBpp, Quotient>},
    {kExifDirectory, 0x9201, StoreBoth<&P::ShutterSpeedText, ShutterSpeedRule,
                                       &P::ShutterSpeedApex, SignedRationalQuotient>},
    {kExifDirectory, 0x9202,
     StoreBoth<&P::Aperture, ApertureRule, &P::ApertureApex, RationalQuotient>},
    {kExifDirectory, 0x9205,
     StoreBoth<&P::MaxAperture, ApertureRule, &P::MaxApertureApex, RationalQuotient>},
    {kExifDirectory, 0x9206,
     StoreBoth<&P::SubjectDistance, Quotient, &P::SubjectDistanceStored, RationalQuotient>},
    {kExifDirectory, 0x9207,
     StoreCoded<&P::MeteringText, kMeteringModes, &P::MeteringCode>, kWorded},
    {kExifDirectory, 0x9208,
     StoreCoded<&P::LightSourceText, kLightSources, &P::LightSourceCode>, kWorded},
    {kExifDirectory, 0x9209,
     StoreBoth<&P::FlashText, FlashRule, &P::FlashCode, NumberCode>, kWorded},
    {kExifDirectory, 0x920A,
     StoreBoth<&P::FocalLength, Quotient, &P::FocalLengthStored, RationalQuotient>},
    {kExifDirectory, 0x9286, Store<&P::UserComment, CommentRule>},
    {kExifDirectory, 0x9290, StoreText<&P::SubSecTime>},
    {kExifDirectory, 0x9291, StoreText<&P::SubSecTimeOriginal>},
    {kExifDirectory, 0x9292, StoreText<&P::SubSecTimeDigitized>},
    {kExifDirectory, 0xA000, Store<&P::FlashPixVersion, VersionText>},
    {kExifDirectory, 0xA002, StorePixels<&P::PixelWidth, &P::PixelWidthStored>},
    {kExifDirectory, 0xA003, StorePixels<&P::PixelHeight, &P::PixelHeightStored>},
    {kExifDirectory, 0x9204, StoreExposureBias},
    {kExifDirectory, 0xA403,
     StoreListed<&P::WhiteBalance, &P::WhiteBalanceText, kWhiteBalances>, kWorded},
    {kExifDirectory, 0xA405,
     StoreBoth<&P::FocalLength35mm, NumberCodeOrZero, &P::FocalLength35mmStored, NumberCode>},
    {kExifDirectory, 0xA431, StoreSerialText<&P::ExifSerialNumber>},
    {kExifDirectory, 0xA432, StoreLensRange<&P::ExifLensRange>},
    {kExifDirectory, 0xA434, StoreLensText<&P::ExifLensModel>},
    {kExifDirectory, 0xA435, StoreSerialText<&P::ExifLensSerialNumber>},
    // Some bodies and converters write the serial numbers and the lens into the first
    // directory; the Exif directory, read later, wins.
    {kFirstDirectory, 0xA431, StoreSerialText<&P::ExifSerialNumber>},
    {kFirstDirectory, 0xA432, StoreLensRange<&P::ExifLensRange>},
    {kFirstDirectory, 0xA434, StoreLensText<&P::ExifLensModel>},
    {kFirstDirectory, 0xA435, StoreSerialText<&P::ExifLensSerialNumber>},
    {kExifDirectory, 0xA001, StoreColour<&P::ColorSpaceCode, NumberCode>},
    {kInteropDirectory, 0x0001, StoreColour<&P::InteropIndex, CleanText>},

    {kGpsDirectory, 0x0001, StoreGpsLatitudeRef, kWorded},
    {kGpsDirectory, 0x0002, StoreGpsLatitude, kWorded},
    {kGpsDirectory, 0x0003, StoreGpsLongitudeRef, kWorded},
    {kGpsDirectory, 0x0004, StoreGpsLongitude, kWorded},
    {kGpsDirectory, 0x0005, StoreGpsAltitudeRef, kWorded},
    {kGpsDirectory, 0x0006, StoreGpsAltitude, kWorded},
};

// Kind and tag as one number.
constexpr std::uint64_t KeyOf(int kind, int tag) {
    constexpr std::int64_t kTags = 0x10000;
    return static_cast<std::uint64_t>(kind * kTags + tag);
}

// Where a row is first looked for in the index: the top bits of a multiplicative hash.
constexpr std::size_t kIndexBits = 7;
constexpr std::size_t kIndexSize = std::size_t{1} << kIndexBits;
static_assert(kIndexSize >= 2 * std::size(kTagRules), "the index keeps at least half free");

constexpr std::size_t FirstSlot(std::uint64_t key) {
    return static_cast<std::size_t>(key * 0x9E3779B97F4A7C15u >> (64 - kIndexBits));
}

constexpr std::size_t NextSlot(std::size_t slot) { return (slot + 1) % kIndexSize; }

constexpr int kNoRow = -1;

// The row numbers by kind and tag in an open-addressing table that the compiler fills: every
// entry of a directory finds its row, or learns that it has none, in a probe or two.
constexpr std::array<int, kIndexSize> kRuleIndex = [] {
    std::array<int, kIndexSize> rows{};
    rows.fill(kNoRow);
    for (std::size_t row = 0; row < std::size(kTagRules); ++row) {
        std::size_t slot = FirstSlot(KeyOf(kTagRules[row].kind, kTagRules[row].tag));
        while (rows[slot] != kNoRow) slot = NextSlot(slot);
        rows[slot] = static_cast<int>(row);
    }
    return rows;
}();

// One row per kind and tag: no row may hide another.
constexpr bool EveryKeyOnce() {
    for (std::size_t a = 0; a < std::size(kTagRules); ++a) {
        for (std::size_t b = a + 1; b < std::size(kTagRules); ++b) {
            if (kTagRules[a].kind == kTagRules[b].kind && kTagRules[a].tag == kTagRules[b].tag) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EveryKeyOnce());

const TagRule* RuleOf(int kind, int tag) {
    for (std::size_t slot = FirstSlot(KeyOf(kind, tag)); kRuleIndex[slot] != kNoRow;
         slot = NextSlot(slot)) {
        const TagRule& rule = kTagRules[static_cast<std::size_t>(kRuleIndex[slot])];
        if (rule.kind == kind && rule.tag == tag) return &rule;
    }
    return nullptr;
}

}  // namespace

void InterpretTag(int kind, int tag, std::string_view value) {
    if (IsMakerNoteKind(kind)) {
        InterpretMakerNoteTag(kind, tag, value);
        return;
    }
    const TagRule* rule = RuleOf(kind, tag);
    if (rule == nullptr) return;
    rule->store(value);
    if (rule->worded) PicInfo.WordedEntries.push_back({kind, tag, std::string(value)});
}

void WordAgain() {
    // In the walk's order: a GPS reference and its number make one text.
    for (const WordedEntry& entry : PicInfo.WordedEntries)
        RuleOf(entry.kind, entry.tag)->store(entry.value);
    // The colour space is named from what the record holds already.
    ShowColourSpace();
}

std::int64_t RuleValueBytes(int kind, int tag, std::int64_t length) {
    constexpr std::int64_t kMostProfileBytes = 4 * 1024 * 1024;
    constexpr int kColourProfileTag = 0x8773;
    const bool hasRule =
        IsMakerNoteKind(kind) ? MakerNoteHasRule(kind, tag) : RuleOf(kind, tag) != nullptr;
    if (!hasRule) return 0;
    if (kind == kFirstDirectory && tag == kColourProfileTag) {
        return length <= kMostProfileBytes ? length : 0;
    }
    return std::min(length, kMostValueBytes);
}

#include "metadata/icc_profile.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "metadata/clean_text.h"

namespace {

constexpr std::size_t kHeaderLength = 128;
constexpr std::size_t kTagEntryLength = 12;
constexpr std::string_view kDescriptionTag = "desc";

// Type signatures of the description tag's data.
constexpr std::string_view kTextDescriptionType = "desc";  // version 2
constexpr std::string_view kMultiLanguageType = "mluc";    // version 4
constexpr std::string_view kTextType = "text";

constexpr bool kBigEndian = true;

// A big-endian number of four bytes at `at`; nothing when the bytes are not all there.
std::optional<std::uint32_t> Number32(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return number;
}

// `length` bytes at `at`, or nothing when they do not lie wholly inside.
std::optional<std::string_view> Part(std::string_view bytes, std::uint64_t at,
                                     std::uint64_t length) {
    if (at > bytes.size() || length > bytes.size() - at) return std::nullopt;
    return bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
}

// The data of the description tag, found in the tag table.
std::optional<std::string_view> DescriptionTag(std::string_view profile) {
    const std::optional<std::uint32_t> count = Number32(profile, kHeaderLength);
    if (!count) return std::nullopt;
    const std::optional<std::string_view> table =
        Part(profile, kHeaderLength + 4, std::uint64_t{*count} * kTagEntryLength);
    if (!table) return std::nullopt;
    for (std::size_t entry = 0; entry < table->size(); entry += kTagEntryLength) {
        if (table->substr(entry, 4) != kDescriptionTag) continue;
        return Part(profile, *Number32(*table, entry + 4), *Number32(*table, entry + 8));
    }
    return std::nullopt;
}

// Version 2: the ASCII count and text, then the Unicode language, count (in characters) and
// text.
std::string TextDescription(std::string_view tag) {
    constexpr std::size_t kAsciiAt = 12;
    const std::optional<std::uint32_t> asciiCount = Number32(tag, 8);
    if (!asciiCount) return {};
    const std::optional<std::string_view> ascii = Part(tag, kAsciiAt, *asciiCount);
    if (!ascii) return {};
    const std::size_t unicodeAt = kAsciiAt + ascii->size();
    const std::optional<std::uint32_t> unicodeCount = Number32(tag, unicodeAt + 4);
    const std::optional<std::string_view> unicode =
        unicodeCount ? Part(tag, unicodeAt + 8, std::uint64_t{*unicodeCount} * 2) : std::nullopt;
    // Some writers put letters of their own code page into the ASCII text ("linéaire" in
    // Mac Roman): the Unicode text then says what they mean.
    const bool plainAscii = std::all_of(
        ascii->begin(), ascii->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (unicode && (!plainAscii || CleanText(*ascii).empty())) {
        std::string text = Utf16Text(*unicode, kBigEndian);
        if (!text.empty()) return text;
    }
    return CleanText(*ascii);
}

// Version 4: records of language, country, length and offset (from the tag's start).
std::string MultiLanguageText(std::string_view tag) {
    constexpr std::size_t kRecordsAt = 16;
    const std::optional<std::uint32_t> count = Number32(tag, 8);
    const std::optional<std::uint32_t> recordLength = Number32(tag, 12);
    if (!count || !recordLength || *count == 0 || *recordLength < 12) return {};
    const std::optional<std::string_view> records =
        Part(tag, kRecordsAt, std::uint64_t{*count} * *recordLength);
    if (!records) return {};
    std::size_t chosen = 0;
    for (std::size_t at = 0; at < records->size(); at += *recordLength) {
        if (records->substr(at, 2) == "en") {
            chosen = at;
            break;
        }
    }
    const std::optional<std::string_view> text =
        Part(tag, *Number32(*records, chosen + 8), *Number32(*records, chosen + 4));
    return text ? Utf16Text(*text, kBigEndian) : std::string();
}

}  // namespace

std::string IccProfileDescription(std::string_view profile) {
    const std::optional<std::string_view> tag = DescriptionTag(profile);
    if (!tag) return {};
    const std::string_view type = tag->substr(0, 4);
    if (type == kTextDescriptionType) return TextDescription(*tag);
    if (type == kMultiLanguageType) return MultiLanguageText(*tag);
    if (type == kTextType) return CleanText(tag->substr(std::min<std::size_t>(tag->size(), 8)));
    return {};
}

/*
 * Assembles ICC profiles and their description data as byte strings, field by field, with every
 * number big-endian. A caller first builds the tag data with TextDescription or MultiLanguageText,
 * passes it to ColourProfile, and can then pack the profile with ZlibStream. Both text builders go
 * through Utf16BigEndian, which refuses malformed UTF-8 with an exception. No state is kept
 * between calls.
 */
#include "support/colour_profile_files.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

#include "platform/utf8.h"

namespace fixture {

namespace {

std::string BigEndian32(std::uint64_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
            static_cast<char>(number >> 8), static_cast<char>(number)};
}

// Takes one 16-bit code unit. Bits above the low 16 are lost in the cast, so larger characters
// must be split before they get here.
void AppendUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(unit >> 8);
    out += static_cast<char>(unit & 0xFF);
}

}  // namespace

std::string Utf16BigEndian(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const platform::Utf8Char c = platform::ReadUtf8Char(utf8);
        // A length of zero would remove nothing from the view, and the loop would never end.
        if (c.length == 0) throw std::invalid_argument("not UTF-8");
        utf8.remove_prefix(c.length);
        // Characters beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, whose upper
        // ten bits give D83D and lower ten bits DE00.
        if (c.value >= 0x10000) {
            AppendUnit(out, 0xD800 + ((c.value - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((c.value - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, c.value);
        }
    }
    return out;
}

std::string ColourProfile(const std::string& descriptionData, int version) {
    const std::string copyright = "text" + std::string(4, '\0') + "No copyright" + '\0';
    constexpr std::size_t kTableAt = 128;
    // Behind the 128-byte header come the tag count and two entries of 12 bytes, so the first
    // tag's data starts at 156.
    constexpr std::size_t kDataAt = kTableAt + 4 + 2 * 12;
    std::string profile(kTableAt, '\0');
    profile[8] = static_cast<char>(version);
    profile.replace(12, 4, "mntr");
    profile.replace(16, 4, "RGB ");
    profile.replace(36, 4, "acsp");
    profile += BigEndian32(2);
    profile += "cprt" + BigEndian32(kDataAt) + BigEndian32(copyright.size());
    profile += "desc" + BigEndian32(kDataAt + copyright.size()) +
               BigEndian32(descriptionData.size());
    profile += copyright + descriptionData;
    // The total length is known only now; it overwrites the four zero bytes kept for it at the
    // start.
    profile.replace(0, 4, BigEndian32(profile.size()));
    return profile;
}

std::string TextDescription(std::string_view ascii, std::string_view unicodeUtf8) {
    std::string data = "desc" + std::string(4, '\0') + BigEndian32(ascii.size() + 1);
    data += ascii;
    data += '\0';
    const std::string unicode =
        unicodeUtf8.empty() ? std::string() : Utf16BigEndian(unicodeUtf8) + std::string(2, '\0');
    // The count is in UTF-16 units with the NUL included: "Hi" takes 6 bytes and is counted as 3.
    data += BigEndian32(0) + BigEndian32(unicode.size() / 2) + unicode;
    data += std::string(2 + 1 + 67, '\0');  // script code, its count and its bytes
    return data;
}

std::string MultiLanguageText(const std::vector<LanguageText>& records) {
    constexpr std::size_t kRecordLength = 12;
    std::string data = "mluc" + std::string(4, '\0') + BigEndian32(records.size()) +
                       BigEndian32(kRecordLength);
    std::string texts;
    // Text offsets count from the start of this data, so the whole record table must be allowed
    // for first: with two records the texts begin at 16 + 24 = 40.
    const std::size_t textsAt = data.size() + records.size() * kRecordLength;
    for (const LanguageText& record : records) {
        const std::string text = Utf16BigEndian(record.textUtf8);
        data += record.languageCountry + BigEndian32(text.size()) +
                BigEndian32(textsAt + texts.size());
        texts += text;
    }
    return data + texts;
}

std::string ZlibStream(const std::string& bytes) {
    // Goes in as the room available and comes back as the length used, which is why the stream is
    // cut to it afterwards.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::string stream(length, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &length,
                 reinterpret_cast<const Bytef*>(bytes.data()),
                 static_cast<uLong>(bytes.size())) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    stream.resize(length);
    return stream;
}

}  // namespace fixture

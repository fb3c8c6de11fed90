// Builds ICC colour profiles with a description tag, and the zlib streams PNG keeps them in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// Big-endian UTF-16 of a UTF-8 text.
std::string Utf16BigEndian(std::string_view utf8);

// A profile of the given major version whose tag table holds a copyright tag and then the
// description tag "desc" with `descriptionData` (type signature first) as its data.
std::string ColourProfile(const std::string& descriptionData, int version = 2);

// The data of a version 2 description: the ASCII text with its NUL, then the Unicode text
// (big-endian UTF-16 with its NUL; none when empty) and the empty script-code part.
std::string TextDescription(std::string_view ascii, std::string_view unicodeUtf8 = {});

// The data of a version 4 multi-language text: one record per language and country (four
// letters, "enUS") and its text.
struct LanguageText {
    std::string languageCountry;
    std::string textUtf8;
};
std::string MultiLanguageText(const std::vector<LanguageText>& records);

// `bytes` as a zlib stream.
std::string ZlibStream(const std::string& bytes);

}  // namespace fixture

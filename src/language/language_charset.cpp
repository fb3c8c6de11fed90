#include "language/language_charset.h"

#include <algorithm>
#include <array>

#include "common/text_helpers.h"
#include "platform/platform.h"

namespace {

// The character sets the font rule can name, with the code page of each.
struct CharsetCodePage {
    int charset;
    unsigned codePage;
};

constexpr std::array<CharsetCodePage, 13> kCharsetCodePages = {{
    {128, 932},   // SHIFTJIS_CHARSET
    {129, 949},   // HANGUL_CHARSET
    {134, 936},   // GB2312_CHARSET
    {136, 950},   // CHINESEBIG5_CHARSET
    {161, 1253},  // GREEK_CHARSET
    {162, 1254},  // TURKISH_CHARSET
    {163, 1258},  // VIETNAMESE_CHARSET
    {177, 1255},  // HEBREW_CHARSET
    {178, 1256},  // ARABIC_CHARSET
    {186, 1257},  // BALTIC_CHARSET
    {204, 1251},  // RUSSIAN_CHARSET
    {222, 874},   // THAI_CHARSET
    {238, 1250},  // EASTEUROPE_CHARSET
}};

constexpr std::size_t kCharsetDigits = 4;

}  // namespace

int CharsetNumber(std::string_view value) {
    // The number stops at the first character that is no ASCII blank, sign, digit or point,
    // so counting bytes instead of characters reads the same number.
    return static_cast<int>(WholePart(LeadingNumber(value.substr(0, kCharsetDigits))));
}

unsigned CodePageOfCharset(int charset) {
    const auto found =
        std::find_if(kCharsetCodePages.begin(), kCharsetCodePages.end(),
                     [charset](const CharsetCodePage& c) { return c.charset == charset; });
    return found == kCharsetCodePages.end() ? platform::kAnsiCodePage : found->codePage;
}

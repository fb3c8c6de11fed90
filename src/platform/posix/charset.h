// Character-set conversion through iconv, shared by the POSIX code-page and locale code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// `bytes` in the character set `charset` (an iconv name) as UTF-8; a byte that does not
// convert becomes U+FFFD. Nothing when iconv does not know the character set.
std::optional<std::string> DecodeCharset(std::string_view bytes, const char* charset);

// UTF-8 text as code points; a byte that is no valid UTF-8 becomes U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view text);

}  // namespace platform

// UTF-8 inside the program, UTF-16 at the Win32 call.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Invalid UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

}  // namespace platform

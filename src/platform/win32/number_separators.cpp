/*
 * Takes the decimal and thousands separators from the user's Windows locale settings.
 */
#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

std::string LocaleText(LCTYPE item, const char* fallback) {
    wchar_t text[16];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, 16);
    // The length counts the terminating null: 0 is a failure, 1 an empty text, and both take the
    // fallback.
    if (length <= 1) return fallback;
    return WideToUtf8(std::wstring_view(text, static_cast<std::size_t>(length - 1)));
}

}  // namespace

NumberSeparators UserNumberSeparators() {
    return {LocaleText(LOCALE_SDECIMAL, "."), LocaleText(LOCALE_STHOUSAND, ",")};
}

}  // namespace platform

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/posix/charset.h"

namespace platform {

namespace {

// localeconv() answers in the locale's character set.
std::string LocaleText(const char* text) {
    const std::string_view bytes = text;
    const char* charset = nl_langinfo(CODESET);
    if (std::strcmp(charset, "UTF-8") == 0) return std::string(bytes);
    return DecodeCharset(bytes, charset).value_or(std::string(bytes));
}

// The C locale in any of its spellings ("C", "POSIX", "C.UTF-8") groups no digits; the
// report takes "." and "," then, as Windows does for English.
bool IsCLocale(const char* name) {
    if (name == nullptr) return true;
    const std::string_view locale = name;
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

NumberSeparators UserNumberSeparators() {
    if (IsCLocale(setlocale(LC_NUMERIC, nullptr))) return {".", ","};
    const lconv* conventions = localeconv();
    return {LocaleText(conventions->decimal_point), LocaleText(conventions->thousands_sep)};
}

}  // namespace platform

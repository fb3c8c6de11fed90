#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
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

// The locale that setlocale(LC_NUMERIC, "") takes: the first of these that is set and not
// empty, else C.
const char* EnvironmentNumberLocale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name != nullptr && *name != '\0') return name;
    }
    return "C";
}

}  // namespace

void UseEnvironmentNumberLocale() {
    if (!IsCLocale(EnvironmentNumberLocale())) setlocale(LC_NUMERIC, "");
}

NumberSeparators UserNumberSeparators() {
    if (IsCLocale(setlocale(LC_NUMERIC, nullptr))) return {".", ","};
    const lconv* conventions = localeconv();
    return {LocaleText(conventions->decimal_point), LocaleText(conventions->thousands_sep)};
}

}  // namespace platform

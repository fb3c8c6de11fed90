/*
 * Turns an EXIF date text into ISO 8601 by matching it against a fixed pattern, checking the
 * ranges and then overwriting the separators in place. The pattern check has to come first, since
 * Digits tests nothing and counts on digits at fixed positions.
 */
#include "report/iso_date_time.h"

#include <algorithm>

#include "common/text_helpers.h"

namespace {

constexpr std::string_view kExifForm = "dddd:dd:dd dd:dd:dd";  // d: a digit

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasExifForm(std::string_view text) {
    if (text.size() != kExifForm.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kExifForm[i] == 'd' ? !IsDigit(text[i]) : text[i] != kExifForm[i]) return false;
    }
    return true;
}

int Digits(std::string_view text, std::size_t first, std::size_t length) {
    int number = 0;
    for (const char c : text.substr(first, length)) number = number * 10 + (c - '0');
    return number;
}

// `month` must be 1 to 12, as it indexes kDays. February has 28 days in 1900 and 29 in 2000.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leapYear ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<std::string> IsoDateTime(std::string_view stored, std::string_view subSecond) {
    const std::string_view text = TrimSpaces(stored);
    if (!HasExifForm(text)) return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    // The month is tested first, so DaysInMonth never sees 0 or 13.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        Digits(text, 11, 2) > 23 || Digits(text, 14, 2) > 59 || Digits(text, 17, 2) > 59) {
        return std::nullopt;
    }
    std::string iso(text);
    iso[4] = iso[7] = '-';
    iso[10] = 'T';
    // Any other character, even a trailing blank, drops the whole fraction but keeps the date.
    if (!subSecond.empty() && std::all_of(subSecond.begin(), subSecond.end(), IsDigit)) {
        iso += '.';
        iso += subSecond;
    }
    return iso;
}

/*
 * Matches a stored offset against a fixed six-character pattern, then bounds its hours and
 * minutes. The result is the trimmed text itself, not a number.
 */
#include "metadata/time_offset.h"

#include "common/text_helpers.h"

namespace {

constexpr std::string_view kOffsetForm = "sdd:dd";  // s: "+" or "-", d: a digit

bool HasOffsetForm(std::string_view text) {
    // Equal lengths let the loop index both texts with one counter.
    if (text.size() != kOffsetForm.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (kOffsetForm[i]) {
        case 's':
            if (c != '+' && c != '-') return false;
            break;
        case 'd':
            if (c < '0' || c > '9') return false;
            break;
        default:
            if (c != kOffsetForm[i]) return false;
        }
    }
    return true;
}

int TwoDigits(std::string_view text, std::size_t first) {
    return (text[first] - '0') * 10 + (text[first + 1] - '0');
}

}  // namespace

std::string TimeOffsetText(std::string_view value) {
    const std::string_view text = TrimSpaces(CutAtNul(value));
    // The form is tested first because TwoDigits neither checks bounds nor digits. "-05:30" gives
    // 5 and 30 and passes; "+24:00" is refused.
    if (!HasOffsetForm(text) || TwoDigits(text, 1) > 23 || TwoDigits(text, 4) > 59) return {};
    return std::string(text);
}

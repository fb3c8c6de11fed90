/*
 * Writes JSON text straight into a string, with no tree in between. Members go through Key, which
 * sets the comma and the colon, so exactly one value has to follow each call of it. Close adds the
 * final brace and moves the text out, so it comes last.
 */
#include "report/json_object.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\u00";
    out += kDigits[c >> 4];
    out += kDigits[c & 0x0F];
}

// ASCII that stands in a JSON string as it is.
bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const std::size_t plain = static_cast<std::size_t>(
            std::find_if_not(text.begin(), text.end(), IsPlain) - text.begin());
        out += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty()) break;
        const auto c = static_cast<unsigned char>(text.front());
        if (c < 0x80) {
            AppendEscaped(out, c);
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = platform::ReadUtf8Char(text).length;
        out += length == 0 ? kReplacement : text.substr(0, length);
        // At least one byte goes even where no character could be read, or the loop would never
        // end. Each such byte gets a U+FFFD of its own.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    out += '"';
}

void JsonObject::Key(std::string_view key) {
    // The text starts as "{", so a size of 1 means that no member is there yet.
    if (text.size() > 1) text += ',';
    AppendJsonString(text, key);
    text += ':';
}

void JsonObject::Text(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonString(text, value);
}

void JsonObject::Texts(std::string_view key, const std::vector<std::string>& values) {
    Key(key);
    text += '[';
    for (const std::string& value : values) {
        // Compared by address, not by content, so that a later value equal to the first still gets
        // its comma.
        if (&value != &values.front()) text += ',';
        AppendJsonString(text, value);
    }
    text += ']';
}

void JsonObject::Number(std::string_view key, double value) {
    // Tested before Key is called, which would otherwise leave a key without a value.
    if (!std::isfinite(value)) return;
    Key(key);
    // Minus zero as 0, as the EXIF tools give it.
    if (value == 0) value = 0;
    char digits[32];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string JsonObject::Close() && {
    text += '}';
    return std::move(text);
}

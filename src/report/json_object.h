// One JSON object as text, its members written in the order they are added. Whatever the
// input, the text is valid JSON.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

// `text` as a JSON string: quotes, backslashes and control characters escaped, bytes that
// are not UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

struct JsonObject {
    std::string text = "{";

    void Text(std::string_view key, std::string_view value);
    // An array of strings.
    void Texts(std::string_view key, const std::vector<std::string>& values);
    // The shortest form that reads back as the same number, whatever the locale. A number
    // that is not finite has no JSON form: the member is left out.
    void Number(std::string_view key, double value);
    template <std::integral Integer>
    void Number(std::string_view key, Integer value) {
        Key(key);
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    // The object's text, closed.
    std::string Close() &&;

private:
    void Key(std::string_view key);
};

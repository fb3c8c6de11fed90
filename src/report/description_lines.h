// The texts of the report's description lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "metadata/descriptive_values.h"

// The texts with `separator` between each two.
std::string JoinedTexts(const std::vector<std::string>& texts, std::string_view separator);

// Where the photo was taken: location, city, state and country, those given, joined with ", ".
std::string PlaceText(const DescriptiveValues& values);

// "3 von 5 Sternen" (key Main|OutDescStars), or for -1 "abgelehnt" (Main|OutDescRejected).
std::string RatingText(double rating);

// The line with `text` as its value. A text of several lines (CR LF, CR or LF between them)
// continues on lines of its own, indented as far as the value stands on the line's first;
// the last line ends without a line end. Other control characters and bytes that are no
// UTF-8 are made plain text, as in every value of the report.
void AppendLinesOfText(std::string& out, std::string_view key, std::string_view defaultText,
                       std::string_view text);

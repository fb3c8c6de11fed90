/*
 * Builds the texts for the report's description lines: joined lists, the place, the rating and
 * values that run over several lines. JoinedTexts and PlaceText share one joining template, and
 * RatingText takes its wording from the language table. AppendLinesOfText adds to a report under
 * construction and indents each further line to where the value began.
 */
#include "report/description_lines.h"

#include <cmath>
#include <span>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "platform/utf8.h"
#include "report/line_end.h"
#include "report/plain_text.h"

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += platform::IsUtf8Continuation(c) ? 0 : 1;
    return count;
}

// The length of the line break at the start of `text`: 2 for CR LF, 1 for CR or LF, else 0.
std::size_t LineBreakAt(std::string_view text) {
    // The pair is tested before the single characters; otherwise CR LF would count as two breaks
    // and put an empty line into the report.
    if (text.starts_with(kCrLf)) return 2;
    return text.starts_with('\r') || text.starts_with('\n') ? 1 : 0;
}

template <typename Texts>
std::string Joined(const Texts& texts, std::string_view separator) {
    std::string joined;
    for (const std::string_view text : texts) {
        // Empty texts drop out together with their separator: "", "Bonn", "", "Germany" give
        // "Bonn, Germany".
        if (text.empty()) continue;
        if (!joined.empty()) joined += separator;
        joined += text;
    }
    return joined;
}

}  // namespace

std::string JoinedTexts(const std::vector<std::string>& texts, std::string_view separator) {
    return Joined(texts, separator);
}

// The parts are joined where they stand: a report without a place makes no text.
std::string PlaceText(const DescriptiveValues& values) {
    const std::string_view parts[] = {values.Location, values.City, values.State, values.Country};
    return Joined(parts, ", ");
}

std::string RatingText(double rating) {
    if (rating < 0) return GetLangText("Main|OutDescRejected", "abgelehnt", {});
    const NumberPattern pattern =
        rating == std::floor(rating) ? NumberPattern::Whole : NumberPattern::OneDecimal;
    const std::string stars = FormatNumber(rating, pattern);
    return GetLangTextWith("Main|OutDescStars", "$s1$ von 5 Sternen", {stars});
}

void AppendLinesOfText(std::string& out, std::string_view key, std::string_view defaultText,
                       std::string_view text) {
    while (text.ends_with('\r') || text.ends_with('\n')) text.remove_suffix(1);
    std::size_t lineEnd = text.find_first_of("\r\n");
    std::string_view first = text.substr(0, lineEnd);
    AppendPlainValues(out, key, defaultText, std::span(&first, 1));
    if (lineEnd == std::string_view::npos) return;

    constexpr std::string_view kNothing;
    // The indent is measured by formatting the line with an empty value. Characters are counted,
    // not bytes, so an umlaut in a label takes one column.
    const std::string indent(
        CharacterCount(GetLangTextWith(key, defaultText, {kNothing})), ' ');
    while (lineEnd != std::string_view::npos) {
        text.remove_prefix(lineEnd);
        // Just one break is removed, so an empty line inside the text stays: "a", LF, LF, "b"
        // gives three lines.
        text.remove_prefix(LineBreakAt(text));
        lineEnd = text.find_first_of("\r\n");
        out += ReportLineEnd();
        out += indent;
        out += PlainText(text.substr(0, lineEnd));
    }
}

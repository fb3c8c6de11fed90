/*
 * Splits an IPTC block into datasets and sorts the application record's texts into
 * DescriptiveValues. ReadIptcBlock has ReadDatasets cut up the whole block first, then passes over
 * the list twice: once to settle the character set, once to decode each text and store it where
 * kRules says. The datasets are views into the caller's block, so its bytes must stay in place
 * during the call; the result holds its own strings.
 */
#include "metadata/iptc_reader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "platform/platform.h"
#include "platform/utf8.h"

namespace {

constexpr char kTagMarker = 0x1C;
constexpr std::size_t kHeaderLength = 5;  // marker, record, dataset, 2 length bytes
constexpr int kEnvelopeRecord = 1;
constexpr int kApplicationRecord = 2;
constexpr int kCodedCharacterSet = 90;
constexpr std::string_view kUtf8Escape = "\x1B%G";
constexpr unsigned kWindows1252 = 1252;

struct Dataset {
    int record;
    int number;
    std::string_view data;
};

// A dataset that may repeat fills a list, any other a text.
struct DatasetRule {
    // Exactly one of `text` and `list` is set in each rule; ReadIptcBlock uses `text` unchecked
    // when `list` is null.
    int number;
    std::string DescriptiveValues::*text;
    std::vector<std::string> DescriptiveValues::*list;
};

using DV = DescriptiveValues;

constexpr DatasetRule kRules[] = {
    {5, &DV::Title, nullptr},
    {120, &DV::Caption, nullptr},
    {25, nullptr, &DV::Keywords},
    {80, nullptr, &DV::Creators},
    {116, &DV::Rights, nullptr},
    {105, &DV::Headline, nullptr},
    {90, &DV::City, nullptr},
    {95, &DV::State, nullptr},
    {92, &DV::Location, nullptr},
    {101, &DV::Country, nullptr},
};

// Holds at most four bytes without losing the upper ones; no bytes give 0.
std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// The datasets one after another; a length with its top bit set is the count of the length
// bytes that follow (the extended form, for data over 32767 bytes).
std::vector<Dataset> ReadDatasets(std::string_view block) {
    constexpr std::uint32_t kExtendedLength = 0x8000;
    constexpr std::size_t kMostLengthBytes = 4;
    std::vector<Dataset> datasets;
    std::size_t position = 0;
    // `position` never passes the end of the block, as each advance is checked first, so the
    // unsigned subtraction cannot wrap.
    while (block.size() - position >= kHeaderLength && block[position] == kTagMarker) {
        const auto record = static_cast<unsigned char>(block[position + 1]);
        const auto number = static_cast<unsigned char>(block[position + 2]);
        std::uint32_t length = BigEndian(block.substr(position + 3, 2));
        position += kHeaderLength;
        // Length bytes 80 04 followed by 00 01 00 00 mean four length bytes and 65536 bytes of
        // data.
        if ((length & kExtendedLength) != 0) {
            const std::size_t lengthBytes = length & ~kExtendedLength;
            if (lengthBytes > kMostLengthBytes || lengthBytes > block.size() - position) break;
            length = BigEndian(block.substr(position, lengthBytes));
            position += lengthBytes;
        }
        if (length > block.size() - position) break;
        datasets.push_back({record, number, block.substr(position, length)});
        position += length;
    }
    return datasets;
}

// Bytes that are no UTF-8 are read as Windows-1252 even where 1:90 names UTF-8.
std::string DecodeText(std::string_view data, bool utf8) {
    const std::string_view text = CutAtNul(data);
    if (utf8 && platform::IsUtf8(text)) return std::string(text);
    return platform::DecodeCodePage(text, kWindows1252);
}

}  // namespace

DescriptiveValues ReadIptcBlock(std::string_view block) {
    const std::vector<Dataset> datasets = ReadDatasets(block);
    bool utf8 = false;
    // A pass of its own, so that 1:90 counts for texts standing before it too; if it repeats, the
    // last one decides.
    for (const Dataset& dataset : datasets) {
        if (dataset.record == kEnvelopeRecord && dataset.number == kCodedCharacterSet) {
            utf8 = dataset.data == kUtf8Escape;
        }
    }
    DescriptiveValues values;
    for (const Dataset& dataset : datasets) {
        if (dataset.record != kApplicationRecord) continue;
        for (const DatasetRule& rule : kRules) {
            if (rule.number != dataset.number) continue;
            std::string text = DecodeText(dataset.data, utf8);
            // An empty text is not stored, so it adds no blank list item and a later dataset of
            // the same number can still fill the field.
            if (text.empty()) break;
            if (rule.list != nullptr) {
                (values.*rule.list).push_back(std::move(text));
            } else if ((values.*rule.text).empty()) {
                values.*rule.text = std::move(text);
            }
            break;
        }
    }
    return values;
}

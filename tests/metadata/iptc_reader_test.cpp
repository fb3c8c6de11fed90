// The IPTC reader: the datasets the report shows, in UTF-8 or Windows-1252.
#include <gtest/gtest.h>

#include <string>

#include "metadata/iptc_reader.h"
#include "support/description_files.h"

namespace {

using namespace fixture;

// ESC % G is the ISO 2022 sequence for UTF-8, which dataset 1:90 carries.
constexpr const char* kUtf8 = "\x1B%G";

// Keywords and creators collect every repetition, while the second 2:5 must not replace the title
// already read.
TEST(IptcReaderTest, ReadsEveryDatasetAndKeepsRepeatedOnesInOrder) {
    const std::string block = IptcBlock({
        {1, 90, kUtf8},
        {2, 0, std::string("\0\4", 2)},
        {2, 5, "Hafen"},
        {2, 105, "Lichter"},
        {2, 120, "Zeile eins\rZeile zwei"},
        {2, 25, "Hafen"},
        {2, 25, "Nacht"},
        {2, 80, "Anna Nowak"},
        {2, 80, "Jan Kowalski"},
        {2, 116, "\xC2\xA9 Anna"},
        {2, 90, "Gda\xC5\x84sk"},
        {2, 95, "Pomorskie"},
        {2, 92, "Motlawa"},
        {2, 101, "Polska"},
        {2, 5, "Second title"},
    });
    DescriptiveValues expected;
    expected.Title = "Hafen";
    expected.Headline = "Lichter";
    expected.Caption = "Zeile eins\rZeile zwei";
    expected.Keywords = {"Hafen", "Nacht"};
    expected.Creators = {"Anna Nowak", "Jan Kowalski"};
    expected.Rights = "\xC2\xA9 Anna";
    expected.City = "Gda\xC5\x84sk";
    expected.State = "Pomorskie";
    expected.Location = "Motlawa";
    expected.Country = "Polska";
    // The whole record is compared, so a dataset that strayed into another field, such as the two
    // bytes of 2:0, would fail here too.
    EXPECT_EQ(ReadIptcBlock(block), expected);
}

TEST(IptcReaderTest, DecodesTextAsTheEnvelopeSays) {
    struct Case {
        const char* name;
        std::string characterSet;  // empty: no dataset 1:90
        std::string city;
        std::string shown;
    };
    // The named set is only a claim: a lone 0xFC is not valid UTF-8, so that text is read as
    // Windows-1252 in spite of 1:90. The length 9 in the last case keeps the NUL and the four
    // letters behind it in the string.
    const Case cases[] = {
        {"UTF-8", kUtf8, "M\xC3\xBCnchen \xE2\x82\xAC", "M\xC3\xBCnchen \xE2\x82\xAC"},
        {"Windows-1252 without 1:90", "", "M\xFCnchen \x80", "M\xC3\xBCnchen \xE2\x82\xAC"},
        {"Windows-1252 under another set", "\x1B-A", "M\xFCnchen", "M\xC3\xBCnchen"},
        {"UTF-8 named, other bytes given", kUtf8, "M\xFCnchen", "M\xC3\xBCnchen"},
        {"a NUL ends the text", "", std::string("Wien\0junk", 9), "Wien"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Dataset> datasets;
        if (!c.characterSet.empty()) datasets.push_back({1, 90, c.characterSet});
        datasets.push_back({2, 90, c.city});
        EXPECT_EQ(ReadIptcBlock(IptcBlock(datasets)).City, c.shown);
    }
}

TEST(IptcReaderTest, ReadsLongDatasetsAndStopsAtBrokenOnes) {
    // 40000 is more than 32767, the most that a dataset's ordinary 15-bit length can say, so this
    // one needs an extended length.
    const std::string longCaption(40000, 'x');
    EXPECT_EQ(ReadIptcBlock(IptcBlock({{2, 120, longCaption}})).Caption, longCaption);

    std::string cut = IptcBlock({{2, 5, "Whole"}, {2, 90, "Cut short"}});
    // The last dataset still claims nine bytes but has six left. It is dropped whole, so the city
    // stays empty and does not become "Cut sh", while the title read before it is kept.
    cut.resize(cut.size() - 3);
    const DescriptiveValues values = ReadIptcBlock(cut);
    EXPECT_EQ(values.Title, "Whole");
    EXPECT_EQ(values.City, "");

    // Bytes that start no dataset end the reading.
    EXPECT_EQ(ReadIptcBlock(IptcBlock({{2, 5, "One"}}) + "garbage" + IptcBlock({{2, 90, "Two"}})),
              [] {
                  // Only the title is set, so the comparison also proves that the good dataset
                  // behind the garbage was not picked up.
                  DescriptiveValues one;
                  one.Title = "One";
                  return one;
              }());
    // An extended length of too many bytes.
    EXPECT_EQ(ReadIptcBlock(std::string("\x1C\x02\x05\x80\x09", 5) + std::string(20, '\1')),
              DescriptiveValues{});
}

}  // namespace

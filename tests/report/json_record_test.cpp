// The JSON record: valid JSON for every text and number, the record's values under their keys
// in a fixed order, the same in every container and byte order, and the error of a report
// that ends early.
#include "report/json_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/platform.h"
#include "report/iso_date_time.h"
#include "report/json_object.h"
#include "support/camera_content.h"
#include "support/container_files.h"
#include "support/exif_builder.h"
#include "support/json_lines.h"

namespace {

using namespace std::string_literals;
using namespace fixture;

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Every key in the order the record writes them.
const std::vector<std::string> kKeyOrder = {
    "path", "pathBytes", "size", "format", "status", "error", "make", "model", "software", "artist",
    "copyright", "description", "comment", "imageType", "imageNumber", "firmware", "owner",
    "serialNumber", "lensModel", "lensSerialNumber", "shutterCount", "colorSpace",
    "dateTimeOriginal", "dateTimeDigitized", "dateTimeModified", "width", "height", "xResolution",
    "yResolution", "resolutionUnit", "orientation", "exposureProgram", "meteringMode",
    "lightSource", "flash", "whiteBalance", "exposureTime", "shutterSpeed", "fNumber", "aperture",
    "maxAperture", "focalLength", "focalLength35mm", "subjectDistance", "iso", "exposureBias",
    "gpsLatitude", "gpsLongitude", "gpsAltitude",
};

// `text` as AppendJsonString writes it, read back by the parser.
std::string ReadBack(const std::string& text) {
    // AppendJsonString has to write the quotes too: its output alone is parsed here as a whole
    // JSON document. Comparing after the parser leaves open how a character is escaped and checks
    // only which text a reader gets.
    std::string json;
    AppendJsonString(json, text);
    return ParseJson(json).get<std::string>();
}

// Each byte that belongs to no valid UTF-8 character becomes one U+FFFD, and reading goes on at
// the next byte. So "\xE2\x82", a three-byte character without its last byte, gives two
// replacements, the surrogate ED A0 80 gives three, and in "Caf\xE9.jpg" the dot after the bad
// byte survives. Whoever changes this to one replacement per broken sequence must change the
// expected texts as well.
TEST(JsonString, EveryTextBecomesAJsonStringOfTheSameCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    std::string controls;
    // The loop starts at 0, so the text begins with a NUL byte. It is built as a std::string
    // because a C string would end right there and the other characters would go untested.
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    controls += '\x7F';
    const Case cases[] = {
        {"plain", "EOS 20D", "EOS 20D"},
        {"quotes and backslashes", R"(say "cheese" \ C:\DCIM\)", R"(say "cheese" \ C:\DCIM\)"},
        {"every control character, NUL included", controls, controls},
        {"UTF-8 of two, three and four bytes", "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x93\xB7",
         "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x93\xB7"},
        {"a Latin-1 byte of a file name", "Caf\xE9.jpg", "Caf" + kReplacement + ".jpg"},
        {"a lone continuation byte", "a\x80z", "a" + kReplacement + "z"},
        {"a character cut short", "\xE2\x82", kReplacement + kReplacement},
        {"a character cut at the end of the text", "ok\xF0\x9F\x93", "ok" + kReplacement +
                                                                          kReplacement +
                                                                          kReplacement},
        {"an overlong form", "\xC0\xAF", kReplacement + kReplacement},
        {"a surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::string() + kReplacement + kReplacement +
                                                    kReplacement + kReplacement},
        {"bytes no UTF-8 has", "\xFE\xFF", kReplacement + kReplacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadBack(c.text), c.expected);
    }
}

TEST(JsonString, ControlCharactersAreEscapedShortWhereJsonHasAShortForm) {
    std::string json;
    AppendJsonString(json, "\"\\\b\f\n\r\t\x01\x1F\x7F/");
    // The expected text is two joined literals: the raw one keeps its backslashes as written, and
    // the ordinary one is needed to form the byte 0x7F.
    EXPECT_EQ(json, R"("\"\\\b\f\n\r\t\u0001\u001f)" "\x7F/\"");
}

TEST(JsonNumber, NumbersReadBackExactlyInTheirShortestForm) {
    // The cases cover values with long binary fractions such as 1.0 / 3, whole numbers, and both
    // ends of the range: 5e-324 is the smallest positive double, and max() is the largest finite
    // one.
    const double cases[] = {0.1,     1.0 / 3, 2.8,     72,     -2.0 / 3,    0.00390625,
                            1e300,   1e-300,  5e-324,  1e21,   4294967295., -48.13983333333333,
                            std::numeric_limits<double>::max()};
    for (const double value : cases) {
        SCOPED_TRACE(value);
        JsonObject object;
        object.Number("n", value);
        // Close is called on an rvalue and ends the object, so each value gets a JsonObject of its
        // own.
        const std::string text = std::move(object).Close();
        // Compared exactly and not within a tolerance: the written digits must lead back to the
        // very same double.
        EXPECT_EQ(ParseJson(text)["n"].get<double>(), value);
        // No longer than needed: 0.1 is "0.1", not "0.10000000000000001".
        char shortest[32];
        // Without a format argument, to_chars gives the shortest text that reads back to the same
        // value. A double needs at most 24 characters in this form, so 32 are enough. It writes no
        // terminating NUL, which is why the string below is built from the two ends.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        EXPECT_EQ(text, "{\"n\":" + std::string(shortest, end) + "}");
    }
    JsonObject object;
    // Negative zero stands apart from the loop because to_chars would give "-0", whereas the
    // record writes a plain 0.
    object.Number("zero", -0.0);
    // This value is beyond 2^53, where a double no longer holds every whole number. It comes out
    // digit for digit only if integers are written without a detour through double.
    object.Number("sizeOfAHugeFile", std::numeric_limits<std::uint64_t>::max());
    object.Number("code", std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(std::move(object).Close(),
              R"({"zero":0,"sizeOfAHugeFile":18446744073709551615,"code":-2147483648})");
}

// JSON has no notation for NaN or infinity, so such a member disappears with its key. The left-out
// members stand at the start and in the middle to show that the commas still fit: none before
// "first", and just one before "last".
TEST(JsonNumber, ANumberThatIsNotFiniteLeavesItsMemberOut) {
    JsonObject object;
    object.Number("nan", std::nan(""));
    object.Number("first", 1.5);
    object.Number("infinity", HUGE_VAL);
    object.Number("minusInfinity", -HUGE_VAL);
    object.Text("last", "x");
    EXPECT_EQ(std::move(object).Close(), R"({"first":1.5,"last":"x"})");
}

// A date that can't be real gives no value at all rather than a corrected one. The leap year cases
// cover the whole rule: 2004 and 2000 have a 29 February, 2003 and 1900 do not. Spaces around the
// stored text are ignored, but anything else after the seconds, such as "+02:00", makes the text
// invalid. The sub-second digits are appended as they stand, so "000" stays ".000".
TEST(IsoDateTime, RealDatesAndTimesOnly) {
    struct Case {
        std::string stored;
        std::string subSecond;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"2004:09:19 12:25:20", "", "2004-09-19T12:25:20"},
        {"2004:09:19 12:25:20", "42", "2004-09-19T12:25:20.42"},
        {"2004:09:19 12:25:20", "000", "2004-09-19T12:25:20.000"},
        {"  2004:09:19 12:25:20 ", "7", "2004-09-19T12:25:20.7"},
        {"2004:09:19 23:59:59", "", "2004-09-19T23:59:59"},
        {"2000:02:29 00:00:00", "", "2000-02-29T00:00:00"},
        {"2004:02:29 00:00:00", "", "2004-02-29T00:00:00"},
        // A sub-second text that is no number is left out, not the date.
        {"2004:09:19 12:25:20", "4 2", "2004-09-19T12:25:20"},
        {"2004:09:19 12:25:20", "-1", "2004-09-19T12:25:20"},
        // Cameras without a set clock.
        {"    :  :     :  :  ", "", std::nullopt},
        {"0000:00:00 00:00:00", "00", std::nullopt},
        {"", "42", std::nullopt},
        {"2003:02:29 00:00:00", "", std::nullopt},
        {"1900:02:29 00:00:00", "", std::nullopt},
        {"2004:04:31 10:00:00", "", std::nullopt},
        {"2004:13:01 10:00:00", "", std::nullopt},
        {"2004:09:19 24:00:00", "", std::nullopt},
        {"2004:09:19 12:60:00", "", std::nullopt},
        {"2004:09:19 12:25:60", "", std::nullopt},
        {"2004-09-19 12:25:20", "", std::nullopt},
        {"2004:09:19T12:25:20", "", std::nullopt},
        {"2004:09:19", "", std::nullopt},
        {"2004:09:19 12:25:20+02:00", "", std::nullopt},
        {"2004:09:1a 12:25:20", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " / " + c.subSecond);
        EXPECT_EQ(IsoDateTime(c.stored, c.subSecond), c.expected);
    }
}

// The Canon camera's content with every item of the record, south and west of the equator
// and of Greenwich, below sea level.
CameraContent FullCameraContent() {
    CameraContent content = CanonCameraContent();
    content.first.push_back({0x013B, Ascii("Erika Mustermann")});
    content.first.push_back({0x0112, Short(8)});
    // The sub-second and offset tags each belong to one of the three dates. 0x9290 and 0x9010 go
    // with the modification date, giving ".123-05:30"; 0x9292 goes with the digitizing date;
    // 0x9011 goes with the original date. No offset is added for the digitizing date, so the
    // expected record shows that date without a zone and proves that it doesn't borrow one from
    // the others.
    content.exif.push_back({0x9290, Ascii("123")});
    content.exif.push_back({0x9292, Ascii("7")});
    content.exif.push_back({0x9011, Ascii("+08:00")});
    content.exif.push_back({0x9010, Ascii("-05:30")});
    content.exif.push_back({0xA001, Short(1)});
    // A negative bias needs the signed rational type; the record is expected to give it as -1.0 /
    // 3.
    content.exif.push_back({0x9204, SRational(-1, 3)});
    content.exif.push_back({0xA403, Short(1)});
    content.exif.push_back({0xA405, Short(56)});
    content.exif.push_back({0xA434, Ascii("RF24-105mm F4 L IS USM")});
    // The assignment replaces the whole GPS list. The references S and W and the altitude
    // reference 1 carry the signs, as the numbers themselves are stored without one. 53 degrees,
    // 32 minutes and 45.12 seconds south become about -53.54587, and 125/10 below sea level
    // becomes -12.5.
    content.gps = {
        {0x0001, Ascii("S")},
        {0x0002, Rationals({{53, 1}, {32, 1}, {4512, 100}})},
        {0x0003, Ascii("W")},
        {0x0004, Rationals({{9, 1}, {59, 1}, {3031, 100}})},
        {0x0005, Byte(1)},
        {0x0006, Rational(125, 10)},
    };
    return content;
}

// What the full content gives under each key of the record.
Json ExpectedRecord() {
    // Path, size, format and status differ for each sample file, so the test checks them itself.
    // The C++ type of a number matters here: 72.0 is compared as a floating-point value with a
    // small tolerance, 8192 exactly. Exposure time and shutter speed are separate values, 1/250 as
    // a fraction and 1/256 as the power 2^-8, and neither may be replaced by the other.
    return Json{
        {"make", "Canon"},
        {"model", "Canon EOS R5"},
        {"software", "Firmware 1.8.1"},
        {"artist", "Erika Mustermann"},
        {"copyright", "Example Studio"},
        {"description", "Harbour at dawn"},
        {"comment", "Boats"},
        {"imageType", "Canon EOS R5"},
        {"imageNumber", "100-3456"},
        {"firmware", "Firmware Version 1.8.1"},
        {"owner", "Erika Mustermann"},
        // 123456789 is stored as the bytes 15 CD 5B 07.
        {"serialNumber", "0123456789"},
        {"lensModel", "RF24-105mm F4 L IS USM"},
        {"lensSerialNumber", "000027ced3"},
        {"colorSpace", "sRGB"},
        {"dateTimeOriginal", "2023-04-01T06:12:09.55+08:00"},
        {"dateTimeDigitized", "2023-04-01T06:12:09.7"},
        {"dateTimeModified", "2023-04-01T06:12:09.123-05:30"},
        {"width", 8192},
        {"height", 5464},
        {"xResolution", 72.0},
        {"yResolution", 72.0},
        {"resolutionUnit", 2},
        {"orientation", 8},
        {"exposureProgram", 3},
        {"meteringMode", 5},
        {"lightSource", 1},
        {"flash", 16},
        {"whiteBalance", 1},
        {"exposureTime", 1.0 / 250},
        {"shutterSpeed", 1.0 / 256},
        {"fNumber", 8.0},
        // The APEX values 6 and 3: f-numbers 2^3 and 2^1.5.
        {"aperture", 8.0},
        {"maxAperture", std::sqrt(8.0)},
        {"focalLength", 35.0},
        {"focalLength35mm", 56},
        {"subjectDistance", 12.0},
        {"iso", 400},
        {"exposureBias", -1.0 / 3},
        {"gpsLatitude", -(53 + 32 / 60.0 + 45.12 / 3600)},
        {"gpsLongitude", -(9 + 59 / 60.0 + 30.31 / 3600)},
        {"gpsAltitude", -12.5},
    };
}

// Numbers within a few units in the last place (the power functions of the two builds may
// round differently); texts and whole numbers exactly.
void ExpectSameValue(const Json& actual, const Json& expected) {
    // The expected value chooses the comparison. The actual one may well be parsed as an integer,
    // since 72.0 is written as 72 in its shortest form, so the check asks for a number of either
    // kind. The assertion leaves only this helper, before get<double> would throw on a text, and
    // the caller goes on with the next key.
    if (expected.is_number_float()) {
        ASSERT_TRUE(actual.is_number());
        EXPECT_DOUBLE_EQ(actual.get<double>(), expected.get<double>());
    } else {
        EXPECT_EQ(actual, expected);
    }
}

// The report works with global state: the separators, the language table and the picture
// information. The fixture resets the first two around every test, and Record runs a new report
// for the third.
class JsonRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = TestFolder("json-record");
        SetReportNumberSeparators({",", "."});
        // With an empty table the program falls back on its built-in German texts, which the error
        // tests expect word for word.
        LangTable.clear();
    }
    // Entries a test has put into the table must not reach tests outside this fixture.
    void TearDown() override { LangTable.clear(); }

    // The name matters as well as the bytes, since the extension can decide which error is
    // reported. Tests that use one name repeatedly count on the new bytes replacing the old ones.
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + platform::kPathSeparator + name;
        WriteFile(path, bytes);
        return path;
    }
    // The report of the file at `path` as a parsed JSON record.
    static Json Record(const std::string& path) {
        // The report has to run first: the values of the record come from the global PicInfo, not
        // from the returned result alone.
        const ReportResult report = RunReport(path);
        const std::string line = JsonRecord(path, report, PicInfo);
        // A record takes exactly one line, so that several can follow one another in an output. A
        // line break inside a text must therefore be escaped.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        return ParseJson(line);
    }

    std::string folder_;
};

TEST_F(JsonRecordTest, EveryValueUnderItsKeyInEveryContainerAndByteOrder) {
    const CameraContent content = FullCameraContent();
    const Json expected = ExpectedRecord();
    // The file has every item: every key but the error's and that of a name that is not
    // UTF-8, in the one order.
    std::vector<std::string> keys = kKeyOrder;
    // A complete report has no error, so its key must be absent rather than empty.
    std::erase(keys, "error");
    std::erase(keys, "shutterCount");  // which Canon's maker note does not hold
    std::erase(keys, "pathBytes");

    // The expected record is the same for both byte orders and every container. A value that
    // depends on how it was stored fails here under the name of its sample.
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        for (const ContainerSample& sample : InEveryContainer(content, order, 256)) {
            SCOPED_TRACE(sample.name + (order == Order::BigEndian ? " MM" : " II"));
            const std::string path = File(sample.name, sample.bytes);
            const Json record = Record(path);
            // Comparing the lists checks three things at once: no key is missing, none is extra,
            // and the order is that of kKeyOrder.
            EXPECT_EQ(Keys(record), keys);
            EXPECT_EQ(record["path"], path);
            EXPECT_EQ(record["size"], sample.bytes.size());
            EXPECT_EQ(record["format"], sample.format);
            EXPECT_EQ(record["status"], "complete");
            for (const auto& member : expected.items()) {
                SCOPED_TRACE(member.key());
                ExpectSameValue(record[member.key()], member.value());
            }
        }
    }
}

// A value that is absent, empty or unusable has no key, but a real zero has one. The two must not
// be mixed up: a test for "not 0" in the writer would lose the flash code 0 and the distance 0/1.
TEST_F(JsonRecordTest, ValuesTheFileLacksHaveNoKey) {
    ExifBuilder builder;
    builder.Add(builder.First(), 0x010F, Ascii("Canon"));
    builder.Add(builder.First(), 0x0110, Ascii(""));
    // Cameras without a set clock write blanks.
    builder.Add(builder.First(), 0x0132, Ascii("    :  :     :  :  "));
    const auto exif = builder.NewDirectory();
    builder.PointAt(builder.First(), 0x8769, exif);
    // 28/0 has no value, so fNumber is left out; the aperture below comes from its own tag and
    // stays.
    builder.Add(exif, 0x829D, Rational(28, 0));   // a zero denominator
    // Two values where one is expected give no iso, even though both are 100.
    builder.Add(exif, 0x8827, Shorts({100, 100}));  // a list
    builder.Add(exif, 0x9202, Rational(0, 10));   // the f-number 1
    builder.Add(exif, 0x9209, Short(0));          // codes of 0 are codes
    builder.Add(exif, 0x9206, Rational(0, 1));
    const Json record = Record(File("sparse.jpg", builder.Jpeg()));
    // The keys follow the record's order, not the file's: the aperture was added before the flash
    // code but comes after it here.
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"path", "size", "format", "status", "make",
                                                      "flash", "aperture", "subjectDistance"}));
    EXPECT_EQ(record["aperture"], 1.0);
    EXPECT_EQ(record["flash"], 0);
    EXPECT_EQ(record["subjectDistance"], 0.0);
}

TEST_F(JsonRecordTest, TheShutterCountIsANumber) {
    ExifBuilder builder(Order::BigEndian);
    builder.Add(builder.First(), 0x010F, Ascii("NIKON CORPORATION"));
    const auto exif = builder.NewDirectory();
    const auto note = builder.NewDirectory();
    builder.PointAt(builder.First(), 0x8769, exif);
    // The note has its own TIFF header, which starts at byte 10 of the prefix with "II", so it is
    // little-endian inside a big-endian file. The count 4044 is stored as CC 0F 00 00; read in the
    // order of the file it would become 0xCC0F0000. The s suffix keeps the NUL bytes of the
    // prefix.
    builder.AddMakerNote(exif, note,
                         {"Nikon\0\2\x10\0\0II\x2a\0\x08\0\0\0"s, 10, Order::LittleEndian});
    builder.Add(note, 0x001D, Ascii("2188172"));
    // Shortest and longest focal length are equal, as are the two f-numbers, so the lens name
    // shows each just once: "24mm f/2.8".
    builder.Add(note, 0x0084, Rationals({{24, 1}, {24, 1}, {28, 10}, {28, 10}}));
    builder.Add(note, 0x00A7, Long(4044));
    const Json record = Record(File("nikon.jpg", builder.Jpeg()));
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"path", "size", "format", "status", "make",
                                                      "serialNumber", "lensModel",
                                                      "shutterCount"}));
    // The serial number consists of digits only and still stays a text, unlike the shutter count.
    EXPECT_EQ(record["serialNumber"], "2188172");
    EXPECT_EQ(record["lensModel"], "24mm f/2.8");
    EXPECT_EQ(record["shutterCount"], 4044);
}

// The stored value n is an exponent and the time is 2^-n seconds: 7 gives 1/128, -5 gives 32, and
// -1/2 gives the square root of 2. From 100 on the result is 0, while 99 still gives the tiny
// power. -2000 also gives 0, where the plain formula would overflow to infinity and the key would
// be lost. A zero denominator leaves the key out.
TEST_F(JsonRecordTest, ShutterSpeedsAsSecondsInTheWayOfTheExifTools) {
    const struct {
        std::int32_t numerator;
        std::int32_t denominator;
        std::optional<double> seconds;
    } cases[] = {
        {7, 1, 1.0 / 128}, {0, 1, 1.0}, {-5, 1, 32.0}, {-1, 2, std::sqrt(2.0)},
        {99, 1, std::exp2(-99.0)}, {100, 1, 0.0}, {-2000, 1, 0.0}, {1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << "/" << c.denominator);
        ExifBuilder builder(Order::BigEndian);
        const auto exif = builder.NewDirectory();
        builder.PointAt(builder.First(), 0x8769, exif);
        builder.Add(exif, 0x9201, SRational(c.numerator, c.denominator));
        const Json record = Record(File("shutter.jpg", builder.Jpeg()));
        // The assertion ends the test before the value of a missing key would be read.
        ASSERT_EQ(record.contains("shutterSpeed"), c.seconds.has_value());
        if (c.seconds) {
            EXPECT_DOUBLE_EQ(record["shutterSpeed"].get<double>(), *c.seconds);
        }
    }
}

TEST_F(JsonRecordTest, HostileTextsGiveValidJsonOfTheSameText) {
    // Texts of the file's code page hold every byte; a language file can hold anything.
    const std::string hostile = "say \"cheese\" \\ \x01\x1F\x7F\t\r\nend \x80\xE9\xFF";
    // The bytes above 0x7F are characters of the code page and are converted, not replaced: 80
    // becomes the euro sign, E9 and FF become their accented letters. Quotes and control
    // characters come back unchanged.
    const std::string shown = "say \"cheese\" \\ \x01\x1F\x7F\t\r\nend \xE2\x82\xAC\xC3\xA9\xC3\xBF";
    ExifBuilder builder;
    builder.Add(builder.First(), 0x010F, Ascii(hostile));
    // The text ends at its NUL byte, so the brace behind it never reaches the record. What
    // remains, a quote and a closing brace, would end the JSON object early if it were written
    // unescaped.
    builder.Add(builder.First(), 0x8298, Raw(kAscii, 4, "\"}\0{"s));
    // Language texts are taken as UTF-8 without a code page conversion, so the lone C3 becomes
    // U+FFFD here and not an accented letter.
    LangTable["main|outerrnopicture"] = "no \xC3 start \"here\"";

    const Json record = Record(File("hostile.jpg", builder.Jpeg()));
    EXPECT_EQ(record["make"], shown);
    EXPECT_EQ(record["copyright"], "\"}");
    const Json failed = Record(File("hostile.txt", "text"));
    EXPECT_EQ(failed["error"], "no " + kReplacement + " start \"here\"");
}

#ifndef _WIN32
// File names on these systems are plain bytes that need not be valid UTF-8. The readable path
// loses the broken bytes, so pathBytes is added to keep the name exact.
TEST_F(JsonRecordTest, APathThatIsNotUtf8GetsReplacementCharacters) {
    // The content is a bare TIFF file under a .jpg name; the format expected below follows the
    // content.
    const std::string path = File("photo-\xFF\xFE-\xC3.jpg", CameraTiff(FullCameraContent(),
                                                                        Order::LittleEndian));
    const Json record = Record(path);
    EXPECT_EQ(record["path"], folder_ + "/photo-" + kReplacement + kReplacement + "-" +
                                  kReplacement + ".jpg");
    EXPECT_EQ(record["status"], "complete");
    EXPECT_EQ(record["format"], "tiff");
    // The name's bytes in hexadecimal, from which a script opens the file again.
    const std::string hex = record["pathBytes"];
    std::string bytes;
    // Two digits make one byte. Writing the condition as i + 1 < size, not i < size - 1, keeps an
    // empty text from wrapping round to a huge bound.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    EXPECT_EQ(bytes, path);
    EXPECT_TRUE(hex.ends_with("2F70686F746F2DFFFE2DC32E6A7067")) << hex;  // "/photo-..."
    // A name in valid UTF-8 loses nothing in "path" and gets no pathBytes. The file's content
    // plays no part in this, so a single letter is enough.
    EXPECT_EQ(Record(File("photo-\xC3\xA9.jpg", "x")).count("pathBytes"), 0u);
}
#endif

TEST_F(JsonRecordTest, AReportThatEndsEarlyGivesItsErrorLineAndNoValues) {
    ExifBuilder cut;
    cut.Add(cut.First(), 0x010F, Ascii("Canon"));
    // 64 bytes don't fit into the entry's four-byte value field, so that field is read as an
    // offset. The make before it is readable, yet the record must not show it: a failed walk gives
    // no values at all, not those found so far.
    cut.Add(cut.First(), 0x0110, Raw(kAscii, 64, "\0\0\1\0"s));  // a value behind the file's end
    const std::string jpeg = cut.Jpeg();
    struct Case {
        const char* name;
        std::string path;
        std::optional<std::string> format;
        const char* error;
    };
    // A folder or missing file can't be opened, so neither size nor format is known. The two
    // "hello" files differ only in their names: the .txt one is no picture, while the .jpg one is
    // taken for a JPEG and fails at its start marker.
    const Case cases[] = {
        {"a folder", folder_, std::nullopt, "Die Datei konnte nicht korrekt gelesen werden."},
        {"a missing file", folder_ + platform::kPathSeparator + "missing.jpg", std::nullopt,
         "Die Datei konnte nicht korrekt gelesen werden."},
        {"no picture", File("notes.txt", "hello"), "jpeg", "Keine Bilddatei erkannt."},
        {"no JPEG", File("notes.jpg", "hello"), "jpeg", "Start of image (SOI) nicht erkannt."},
        {"no APP1", File("no-app1.jpg", "\xFF\xD8\xFF\xE0"s), "jpeg",
         "EXIF Application Marker (APP1) nicht erkannt."},
        {"a PNG file without EXIF", File("plain.png", PngFile("")), "png",
         "Keine EXIF-Daten gefunden."},
        {"a PNG file without byte order", File("bad.png", PngFile("XX*\0\x08\0\0\0"s)), "png",
         "TIFF Byte-Align nicht erkannt."},
        {"a walk that fails", File("cut.jpg", jpeg), "jpeg",
         "Die Datei konnte nicht korrekt gelesen werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json record = Record(c.path);
        std::vector<std::string> keys = {"path", "size", "format", "status", "error"};
        if (!c.format) keys = {"path", "status", "error"};
        EXPECT_EQ(Keys(record), keys);
        EXPECT_EQ(record["path"], c.path);
        if (c.format) {
            EXPECT_EQ(record["format"], *c.format);
        }
        EXPECT_EQ(record["status"], "not-readable");
        EXPECT_EQ(record["error"], c.error);
    }
}

// The table is changed between two reports of the same test, so the error text has to be looked up
// anew for each report.
TEST_F(JsonRecordTest, TheErrorIsInTheActiveLanguage) {
    LangTable["main|outerrnopicture"] = "No picture.";
    LangTable["main|outnotreadable"] = "The file could not be read.";
    EXPECT_EQ(Record(File("notes.txt", "hello"))["error"], "No picture.");
    EXPECT_EQ(Record(folder_)["error"], "The file could not be read.");
    // A translator's empty text is an empty error.
    LangTable["main|outerrnopicture"] = "$$";
    // The key must be there with an empty text: a missing one would read as null, which isn't
    // equal to "".
    EXPECT_EQ(Record(File("notes.txt", "hello"))["error"], "");
}

}  // namespace

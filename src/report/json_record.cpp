/*
 * Writes one photo's report as a JSON object. Two constant tables pair each key with a function
 * that writes it, and JsonRecord runs through them in order after the path, size, format and
 * status. Most of the writing functions are templates over a field of PictureInfo or
 * DescriptiveValues, so a further member of a kind already handled needs just a table line. An
 * absent value leaves its key out; it is not written as null or as an empty text.
 */
#include "report/json_record.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "metadata/value_decoding.h"
#include "platform/utf8.h"
#include "report/iso_date_time.h"
#include "report/json_object.h"

namespace {

// A key and how it is written from the record; a value the file lacks writes nothing.
struct JsonMember {
    std::string_view key;
    void (*write)(JsonObject& object, std::string_view key, const PictureInfo& info);
};

template <auto Field>
void Text(JsonObject& object, std::string_view key, const PictureInfo& info) {
    if (!(info.*Field).empty()) object.Text(key, info.*Field);
}

template <auto Field>
void Number(JsonObject& object, std::string_view key, const PictureInfo& info) {
    // The condition asks whether a number is there, not what it is: a stored flash code of 0 is
    // written.
    if (const auto& number = info.*Field) object.Number(key, *number);
}

// Convert is a template argument, which gives each instance the signature of JsonMember::write. A
// shutter value of 5 becomes 2^-5 = 0.03125 seconds, and an aperture value of 6 becomes 2^3 = 8. A
// result too large for a double is infinite, and JsonObject::Number leaves it out.
template <auto Field, double (*Convert)(double)>
void Converted(JsonObject& object, std::string_view key, const PictureInfo& info) {
    if (const std::optional<double>& number = info.*Field) object.Number(key, Convert(*number));
}

template <auto Stored, auto SubSecond, auto Offset>
void Date(JsonObject& object, std::string_view key, const PictureInfo& info) {
    // "2004:09:19 12:25:20" with sub-seconds "12" and offset "+02:00" gives
    // "2004-09-19T12:25:20.12+02:00". The offset is appended as stored, and an empty one adds
    // nothing. A date that is not real leaves out the whole member.
    if (const std::optional<std::string> iso = IsoDateTime(info.*Stored, info.*SubSecond)) {
        object.Text(key, *iso + info.*Offset);
    }
}

// The two overloads let Described serve both kinds of field: a text becomes a JSON string, a list
// becomes an array, even with a single entry.
void Write(JsonObject& object, std::string_view key, const std::string& text) {
    object.Text(key, text);
}

void Write(JsonObject& object, std::string_view key, const std::vector<std::string>& texts) {
    object.Texts(key, texts);
}

// A text or list of texts of the descriptive values.
template <auto Field>
void Described(JsonObject& object, std::string_view key, const PictureInfo& info) {
    const auto& value = info.Described.*Field;
    if (!value.empty()) Write(object, key, value);
}

// The rating lies inside Described, where Number, which takes fields of PictureInfo itself, cannot
// reach it. The -1 of a rejected photo is written as that number.
void Rating(JsonObject& object, std::string_view key, const PictureInfo& info) {
    if (info.Described.Rating) object.Number(key, *info.Described.Rating);
}

// The APEX value s stands for 2^-s seconds. The EXIF tools take a value of 100 or more for
// none and give 0.
double ApexSeconds(double s) { return std::fabs(s) < 100 ? std::exp2(-s) : 0; }

// The APEX value q stands for the f-number 2^(q/2).
double ApexFNumber(double q) { return std::exp2(q / 2); }

using P = PictureInfo;
using D = DescriptiveValues;

// The order here is the order in the JSON text. Exposure time and f-number each have a second
// member worked out from the APEX value; the two are written independently, and neither fills in
// for the other.
constexpr JsonMember kMembers[] = {
    {"make", Text<&P::Make>},
    {"model", Text<&P::Model>},
    {"software", Text<&P::Software>},
    {"artist", Text<&P::Artist>},
    {"copyright", Text<&P::Copyright>},
    {"description", Text<&P::Description>},
    {"comment", Text<&P::UserComment>},
    {"imageType", Text<&P::ImageType>},
    {"imageNumber", Text<&P::ImageNumber>},
    {"firmware", Text<&P::Firmware>},
    {"owner", Text<&P::OwnerName>},
    {"serialNumber", Text<&P::SerialNumber>},
    {"lensModel", Text<&P::LensModel>},
    {"lensSerialNumber", Text<&P::LensSerialNumber>},
    {"shutterCount", Number<&P::ShutterCount>},
    {"colorSpace", Text<&P::ColorSpaceName>},
    {"dateTimeOriginal",
     Date<&P::DateTimeOriginalStored, &P::SubSecTimeOriginal, &P::OffsetTimeOriginal>},
    {"dateTimeDigitized",
     Date<&P::DateTimeDigitizedStored, &P::SubSecTimeDigitized, &P::OffsetTimeDigitized>},
    {"dateTimeModified", Date<&P::DateTimeModifiedStored, &P::SubSecTime, &P::OffsetTime>},
    {"width", Number<&P::PixelWidthStored>},
    {"height", Number<&P::PixelHeightStored>},
    {"xResolution", Number<&P::XResolutionStored>},
    {"yResolution", Number<&P::YResolutionStored>},
    {"resolutionUnit", Number<&P::ResolutionUnitCode>},
    {"orientation", Number<&P::Orientation>},
    {"exposureProgram", Number<&P::ExposureProgramCode>},
    {"meteringMode", Number<&P::MeteringCode>},
    {"lightSource", Number<&P::LightSourceCode>},
    {"flash", Number<&P::FlashCode>},
    {"whiteBalance", Number<&P::WhiteBalance>},
    {"exposureTime", Number<&P::ExposureTimeStored>},
    {"shutterSpeed", Converted<&P::ShutterSpeedApex, ApexSeconds>},
    {"fNumber", Number<&P::FNumberStored>},
    {"aperture", Converted<&P::ApertureApex, ApexFNumber>},
    {"maxAperture", Converted<&P::MaxApertureApex, ApexFNumber>},
    {"focalLength", Number<&P::FocalLengthStored>},
    {"focalLength35mm", Number<&P::FocalLength35mmStored>},
    {"subjectDistance", Number<&P::SubjectDistanceStored>},
    {"iso", Number<&P::IsoSpeedStored>},
    {"exposureBias", Number<&P::ExposureBias>},
    {"gpsLatitude", Number<&P::GpsLatitude>},
    {"gpsLongitude", Number<&P::GpsLongitude>},
    {"gpsAltitude", Number<&P::GpsAltitude>},
};

// What XMP and IPTC data say, which a file without EXIF data may hold as well.
constexpr JsonMember kDescriptionMembers[] = {
    {"title", Described<&D::Title>},
    {"headline", Described<&D::Headline>},
    {"caption", Described<&D::Caption>},
    {"keywords", Described<&D::Keywords>},
    {"creator", Described<&D::Creators>},
    {"rights", Described<&D::Rights>},
    {"city", Described<&D::City>},
    {"state", Described<&D::State>},
    {"country", Described<&D::Country>},
    {"location", Described<&D::Location>},
    {"rating", Rating},
    {"label", Described<&D::Label>},
    {"sidecar", Text<&P::SidecarPath>},
};

}  // namespace

std::string JsonRecord(const std::string& path, const ReportResult& report,
                       const PictureInfo& info) {
    JsonObject object;
    object.Text("path", path);
    // A name that is no UTF-8 has U+FFFD in "path"; its bytes let a script open it again.
    if (!platform::IsUtf8(path)) object.Text("pathBytes", HexOfBytes(path));
    if (report.size) object.Number("size", *report.size);
    if (report.container) object.Text("format", ContainerName(*report.container));
    const bool complete = report.ending == ReportEnding::Complete;
    object.Text("status", complete ? "complete" : "not-readable");
    if (!complete) object.Text("error", ErrorLine(report));
    // A report that ends early shows none of the EXIF record, and nor does its JSON.
    if (complete) {
        for (const JsonMember& member : kMembers) member.write(object, member.key, info);
    }
    // Stands outside the condition, so a title or rating is written even when the report ended
    // early.
    for (const JsonMember& member : kDescriptionMembers) member.write(object, member.key, info);
    // Close can be called only on an rvalue, as it moves the text out; `object` must not be used
    // after it.
    return std::move(object).Close();
}

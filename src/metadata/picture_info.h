// The record of what one JPEG file's EXIF data holds, and its one instance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A directory entry whose texts follow the language: its kind, tag and value as the walk
// handed them on.
struct WordedEntry {
    int kind = 0;
    int tag = 0;
    std::string value;

    bool operator==(const WordedEntry&) const = default;
};

#include "metadata/descriptive_values.h"

// An empty text or a number not greater than 0 means the file did not supply the item.
struct PictureInfo {
    std::string ByteOrder = "  ";
    std::string Make;
    std::string Model;
    std::string Description;
    std::string Software;
    std::string DateTimeModified;
    std::string Copyright;
    double XResolution = 0;
    double YResolution = 0;
    std::string ResolutionUnitText;
    std::string ExposureTimeText;
    std::string ExposureProgramText;
    double FNumber = 0;
    std::string DateTimeOriginal;
    std::string DateTimeDigitized;
    double Aperture = 0;
    double MaxAperture = 0;
    double SubjectDistance = 0;
    std::string SubSecTime;
    std::string SubSecTimeOriginal;
    std::string SubSecTimeDigitized;
    std::int32_t IsoSpeed = 0;
    std::string ExifVersion;
    double CompressedBpp = 0;
    std::string ShutterSpeedText;
    std::string UserComment;
    std::string FlashPixVersion;
    std::int32_t PixelWidth = 0;
    std::int32_t PixelHeight = 0;
    std::string FlashText;
    double FocalLength = 0;
    std::string MeteringText;
    std::string LightSourceText;
    std::string ImageType;
    std::string Firmware;
    std::string ImageNumber;
    std::string OwnerName;
    std::string SerialNumber;                  // the body's: the Exif one, else the maker note's

    // Items that 0 or a negative number can hold are empty optionals when not supplied.
    std::string Artist;
    std::optional<std::int32_t> Orientation;   // the stored code
    std::string OrientationText;
    std::string ExifLensModel;                 // the Exif directory's LensModel
    std::string MakerLensModel;                // the maker note's lens text
    // Shortest and longest focal length (mm) and the f-numbers at them, as Exif tag 0xA432
    // and the maker notes store them; nothing for a zero denominator.
    std::array<std::optional<double>, 4> ExifLensRange;
    std::array<std::optional<double>, 4> MakerLensRange;
    std::string LensModel;                     // the lens shown: see ShowLens
    std::string ExifSerialNumber;              // Exif BodySerialNumber
    std::string MakerSerialNumber;             // the maker note's body serial
    std::string ExifLensSerialNumber;
    std::string MakerLensSerialNumber;
    std::string LensSerialNumber;              // the Exif one, else the maker note's
    std::optional<std::uint32_t> ShutterCount;
    // Pentax enciphers its shutter count with the maker note's date and time: the three as
    // stored, until all are read.
    std::string PentaxDate;
    std::string PentaxTime;
    std::string PentaxShutterCipher;
    std::optional<double> ExposureBias;        // in EV
    std::string ExposureBiasText;
    std::optional<std::int32_t> WhiteBalance;  // the stored code
    std::string WhiteBalanceText;
    std::int32_t FocalLength35mm = 0;
    bool GpsSouth = false;                     // the latitude reference is "S"
    std::optional<double> GpsLatitude;         // decimal degrees, south negative
    std::string GpsLatitudeText;
    bool GpsWest = false;                      // the longitude reference is "W"
    std::optional<double> GpsLongitude;        // decimal degrees, west negative
    std::string GpsLongitudeText;
    bool GpsBelowSeaLevel = false;             // the altitude reference is 1
    std::optional<double> GpsAltitude;         // metres, below sea level negative
    std::string GpsAltitudeText;
    // The JPEG thumbnail of the thumbnail directory, at file offset ThumbnailPosition (the
    // byte source's coordinates); set only when it lies wholly inside. 0 bytes: none.
    std::int64_t ThumbnailPosition = 0;
    std::int64_t ThumbnailLength = 0;
    // The largest JPEG picture the file carries (a raw file's preview, a thumbnail), at file
    // offset PreviewPosition; set only when it lies wholly in the file. 0 bytes: none.
    std::int64_t PreviewPosition = 0;
    std::int64_t PreviewLength = 0;
    // The dates' offsets from universal time, "+02:00" (Exif OffsetTime, OffsetTimeOriginal,
    // OffsetTimeDigitized); empty when the file has none in that form.
    std::string OffsetTime;
    std::string OffsetTimeOriginal;
    std::string OffsetTimeDigitized;
    // The colour space: the description of the embedded ICC profile, else the Exif
    // ColorSpace code with the interoperability index ("R03" for Adobe RGB); the text shown
    // and the name for the JSON record, which knows no language.
    std::string ColourProfileDescription;
    std::optional<std::int32_t> ColorSpaceCode;
    std::string InteropIndex;
    std::string ColorSpaceText;
    std::string ColorSpaceName;
    // What XMP and IPTC data say of the photo: a sidecar's XMP first, then the file's XMP,
    // then its IPTC. The sidecar read, if any, and whether XMP data could not be read.
    DescriptiveValues Described;
    std::string SidecarPath;
    bool XmpUnreadable = false;
    // The first directory's XMP packet (tag 700) and IPTC block (tag 33723), in the byte
    // source's coordinates, not yet checked to lie inside. 0 bytes: none.
    std::int64_t XmpPacketPosition = 0;
    std::int64_t XmpPacketLength = 0;
    std::int64_t IptcBlockPosition = 0;
    std::int64_t IptcBlockLength = 0;

    // The values as the file stores them, behind the display texts and rounded numbers above,
    // for the JSON record. Empty when the file has no such entry or its number has a zero
    // denominator.
    std::string DateTimeModifiedStored;   // YYYY:MM:DD HH:MM:SS, cut at the first NUL
    std::string DateTimeOriginalStored;
    std::string DateTimeDigitizedStored;
    std::optional<std::uint32_t> PixelWidthStored;
    std::optional<std::uint32_t> PixelHeightStored;
    std::optional<double> XResolutionStored;  // numerator / denominator
    std::optional<double> YResolutionStored;
    std::optional<std::int32_t> ResolutionUnitCode;
    std::optional<std::int32_t> ExposureProgramCode;
    std::optional<std::int32_t> MeteringCode;
    std::optional<std::int32_t> LightSourceCode;
    std::optional<std::int32_t> FlashCode;
    std::optional<double> ExposureTimeStored;  // seconds
    std::optional<double> ShutterSpeedApex;    // s, for a time of 2^-s seconds
    std::optional<double> FNumberStored;
    std::optional<double> ApertureApex;        // q, for the f-number 2^(q/2)
    std::optional<double> MaxApertureApex;
    std::optional<double> FocalLengthStored;   // mm
    std::optional<std::int32_t> FocalLength35mmStored;
    std::optional<double> SubjectDistanceStored;  // m
    std::optional<std::int32_t> IsoSpeedStored;

    // The entries behind the texts above that the language words (dates, listed names,
    // GPS references), in the walk's order, so that they can be worded again.
    std::vector<WordedEntry> WordedEntries;

    bool operator==(const PictureInfo&) const = default;
};

#ifdef _WIN32
// The one record of the program. Windows builds report a batch on one thread: thread-local
// records ended their threads with an occasional crash under Wine.
extern PictureInfo PicInfo;
inline constexpr bool kPictureInfoPerThread = false;
#else
// One record per thread: the command-line tool reports the files of a batch on several.
// Defined here: the sanitizers misread the access wrapper of an external thread-local one.
inline thread_local PictureInfo PicInfo;
inline constexpr bool kPictureInfoPerThread = true;
#endif

// Every text empty, every number 0, every optional empty, every flag false, ByteOrder two
// spaces.
void ClearPictureInfo();

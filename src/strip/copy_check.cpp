/*
 * Reads a file's report into a ReadRecord and judges a copy by comparing two of them.
 * ReadFileRecord is meant to run on the photo and on the copy; CopyReadsAsExpected then builds the
 * record the copy should have from the photo's and tests the two for equality. A location copy is
 * expected to match the photo less its GPS fields, while a copy without metadata is compared with
 * a fresh record that holds just the essentials.
 */
#include "strip/copy_check.h"

#include "metadata/tag_interpretation.h"
#include "platform/platform.h"
#include "strip/tiff_block.h"

namespace {

void ClearLocation(PictureInfo& info) {
    info.GpsSouth = info.GpsWest = info.GpsBelowSeaLevel = false;
    info.GpsLatitude = info.GpsLongitude = info.GpsAltitude = std::nullopt;
    info.GpsLatitudeText.clear();
    info.GpsLongitudeText.clear();
    info.GpsAltitudeText.clear();
    std::erase_if(info.WordedEntries,
                  [](const WordedEntry& entry) { return entry.kind == kGpsDirectory; });
}

// The entries a copy without metadata keeps, as the essential block holds them.
bool IsEssential(const WordedEntry& entry) {
    return (entry.kind == kFirstDirectory && entry.tag == kOrientationTag) ||
           (entry.kind == kExifDirectory && entry.tag == kColorSpaceTag) ||
           (entry.kind == kInteropDirectory && entry.tag == kInteropIndexTag);
}

// What a copy without metadata keeps of the photo's record.
PictureInfo Essentials(const PictureInfo& photo, const std::string& byteOrder) {
    // Starts from a default record, so a field not set here must still have its default value in
    // the copy, and metadata left behind there makes the comparison fail.
    PictureInfo kept;
    kept.ByteOrder = byteOrder;
    kept.Orientation = photo.Orientation;
    kept.OrientationText = photo.OrientationText;
    kept.ColourProfileDescription = photo.ColourProfileDescription;
    kept.ColorSpaceCode = photo.ColorSpaceCode;
    kept.InteropIndex = photo.InteropIndex;
    kept.ColorSpaceText = photo.ColorSpaceText;
    kept.ColorSpaceName = photo.ColorSpaceName;
    for (const WordedEntry& entry : photo.WordedEntries) {
        if (IsEssential(entry)) kept.WordedEntries.push_back(entry);
    }
    return kept;
}

}  // namespace

ReadRecord ReadFileRecord(const std::string& path) {
    const ReportResult report = RunReport(path, SidecarReading::Skipped);
    // PicInfo is read after RunReport and held by value, so the record must be taken here, before
    // another report runs.
    ReadRecord read{PicInfo, report.ending, {}};
    if (read.record.ThumbnailLength > 0) {
        std::string bytes;
        // The empty record returned here has the ending NotReadable.
        if (!platform::ReadWholeFile(path, bytes)) return {};
        read.thumbnail = bytes.substr(static_cast<std::size_t>(read.record.ThumbnailPosition),
                                      static_cast<std::size_t>(read.record.ThumbnailLength));
        // The position may differ between photo and copy, so it is levelled before records are
        // compared; the bytes taken above are compared instead.
        read.record.ThumbnailPosition = 0;
    }
    return read;
}

bool CopyReadsAsExpected(const ReadRecord& photo, const ReadRecord& copy, StripMode mode) {
    if (mode == StripMode::Location) {
        PictureInfo expected = photo.record;
        ClearLocation(expected);
        return copy.ending == photo.ending && copy.record == expected &&
               copy.thumbnail == photo.thumbnail;
    }
    // The copy holds an EXIF block in the photo's byte order, or none at all.
    if (copy.ending == ReportEnding::NotReadable) return false;
    // Essentials gets the copy's own byte order, since a copy with no EXIF block has the default
    // one and would otherwise never equal the photo's.
    const std::string& order = copy.record.ByteOrder;
    if (order != photo.record.ByteOrder && order != PictureInfo{}.ByteOrder) return false;
    return copy.record == Essentials(photo.record, order);
}

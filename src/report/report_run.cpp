/*
 * Takes one file through opening, size, container choice, framing checks and metadata walks, and
 * turns the outcome into report text. RunReport clears the PicInfo record, ReadReport lets the
 * walks and the description step fill it, and a ReportBuilder collects the lines. The sections are
 * written from PicInfo at the end, so its values must stay untouched until the text is finished,
 * and until RebuildReport has run if the text is wanted again. RebuildReport repeats the text
 * steps alone, from the earlier result and what PicInfo still holds.
 */
#include "report/report_run.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "common/file_helpers.h"
#include "common/number_format.h"
#include "common/supported_files.h"
#include "container/jpeg_segments.h"
#include "language/lang_table.h"
#include "metadata/directory_walk.h"
#include "metadata/picture_info.h"
#include "metadata/tag_interpretation.h"
#include "platform/platform.h"
#include "report/colour_profile_step.h"
#include "report/container_walk.h"
#include "report/description_step.h"
#include "report/file_byte_source.h"
#include "report/line_end.h"
#include "report/plain_text.h"
#include "report/preview_choice.h"
#include "report/report_sections.h"

namespace {

constexpr std::string_view kStartOfImage = "\xFF\xD8";

// The bytes at `offset`, as many of `length` as the file has: a byte beyond its end never
// matches a framing check.
std::string_view BytesAt(FileByteSource& source, std::int64_t offset, std::size_t length) {
    // An offset at or past the end gives an empty view, and a longer request is cut: two bytes
    // asked of a one-byte file come back as one, which cannot equal a two-byte marker.
    if (offset >= source.Size()) return {};
    return source.View(offset, std::min(static_cast<std::int64_t>(length), source.Size() - offset));
}

// A file that is read as JPEG for want of another container but is no JPEG file either (a text
// file, an empty one) is no picture at all, unless its name or its first byte says JPEG: then
// the JPEG checks tell what is wrong with it.
bool ClaimsToBeJpeg(FileByteSource& source, const std::string& path) {
    // For an empty file the view is empty and the comparison fails, so the name alone decides.
    return BytesAt(source, 0, 1) == kStartOfImage.substr(0, 1) || HasJpegExtension(path);
}

// Room for a whole report of a camera's file, made once.
constexpr std::size_t kReportCapacity = 2048;

// Collects the text of one report and the place of its error line. End and Complete move the
// result out, so lines that follow them must go to the returned result, not to the builder.
struct ReportBuilder {
    ReportResult result;
    SidecarReading sidecar = SidecarReading::Read;

    ReportBuilder() { result.text.reserve(kReportCapacity); }
    void Line(std::string_view key, std::string_view defaultText) {
        AppendLangText(result.text, key, defaultText, {});
        result.text += ReportLineEnd();
    }
    void LineWith(std::string_view key, std::string_view defaultText, std::string_view piece) {
        AppendPlainValues(result.text, key, defaultText, std::span(&piece, 1));
        result.text += ReportLineEnd();
    }
    void ErrorLine(std::string_view key, std::string_view defaultText) {
        // The key and default text are kept as views, so they must outlive the result; string
        // literals do, and RebuildReport hands the same views on.
        result.errorKey = key;
        result.errorDefault = defaultText;
        result.errorLineStart = result.text.size();
        Line(key, defaultText);
        // The start is noted before the line is written and the line end is taken off again: a
        // 30-byte line after 100 bytes of text, with CR LF, grows the text to 132, and 132 - 2 -
        // 100 gives 30.
        result.errorLineLength =
            result.text.size() - ReportLineEnd().size() - result.errorLineStart;
    }
    ReportResult End(ReportEnding ending) {
        constexpr std::string_view kKey = "Main|OutNotReadable";
        constexpr std::string_view kDefault = "Die Datei konnte nicht korrekt gelesen werden.";
        // After a failed check, the check's line is the error line.
        if (ending == ReportEnding::CheckFailed) {
            // Line leaves the recorded error place alone, whereas ErrorLine would move it here
            // from the check's line.
            Line(kKey, kDefault);
        } else {
            ErrorLine(kKey, kDefault);
        }
        result.ending = ending;
        return std::move(result);
    }
    ReportResult CheckFailed(std::string_view key, std::string_view defaultText) {
        ErrorLine(key, defaultText);
        return End(ReportEnding::CheckFailed);
    }
    // A file without EXIF data may carry XMP or IPTC data all the same: its description
    // follows the failed check's lines.
    ReportResult CheckFailedDescribed(std::string_view key, std::string_view defaultText) {
        ReportResult ended = CheckFailed(key, defaultText);
        AppendDescriptionSection(PicInfo, ended.text);
        return ended;
    }
    void FileSection(const std::string& path, std::uint64_t size) {
        Line("Main|OutFITitle", "Datei-Informationen:");
        LineWith("Main|OutFILocFile", "  Lokaler Pfad: $s1$", path);
        LineWith("Main|OutFIFileName", "  Dateiname:    $s1$", FileNamePart(path));
        LineWith("Main|OutFIFileSize", "  Dateigröße:   $s1$ Byte",
                 FormatNumber(size, NumberPattern::Grouped));
        // A size that is present tells RebuildReport that this section was shown and has to be
        // written again.
        result.size = size;
        result.text += ReportLineEnd();
    }
    ReportResult NoByteOrderMark() {
        return CheckFailed("Main|OutErrTiffBA", "TIFF Byte-Align nicht erkannt.");
    }
    ReportResult Complete() {
        // Should this throw, the lines written so far stay in the builder, and RunReport's End
        // adds the not-readable line after them.
        AppendReportSections(PicInfo, result.text);
        result.ending = ReportEnding::Complete;
        return std::move(result);
    }
};

// A file of another container than JPEG: the container's EXIF blocks are walked.
ReportResult ReadContainerReport(FileByteSource& source, ContainerKind container,
                                 const std::string& path, ReportBuilder& report) {
    switch (WalkContainer(source, container)) {
    case ContainerWalk::NoExifBlock:
        // Comes before the failed check's text, whose description section shows what this step
        // finds.
        ReadDescription(source, container, path, report.sidecar);
        return report.CheckFailedDescribed("Main|OutErrNoExif", "Keine EXIF-Daten gefunden.");
    case ContainerWalk::NoByteOrderMark:
        return report.NoByteOrderMark();
    case ContainerWalk::Unreadable:
        return report.End(ReportEnding::NotReadable);
    case ContainerWalk::Walked:
        break;
    }
    ReadColourProfile(source, container);
    ReadDescription(source, container, path, report.sidecar);
    return report.Complete();
}

ReportResult ReadReport(const std::string& path, platform::InputFile& file,
                        ReportBuilder& report) {
    if (!file.IsOpen()) return report.End(ReportEnding::NotReadable);
    const std::optional<std::uint64_t> size = file.Size();
    // The byte source counts in signed 64-bit numbers, so a size above INT64_MAX would turn
    // negative in the cast below.
    if (!size || *size > static_cast<std::uint64_t>(INT64_MAX)) {
        return report.End(ReportEnding::NotReadable);
    }

    // Written before any content is read, so that a later failure still leaves the file's name and
    // size above the not-readable line.
    report.FileSection(path, *size);

    FileByteSource source(file, static_cast<std::int64_t>(*size));
    const ContainerKind container = RecogniseContainer(source);
    report.result.container = container;
    if (container != ContainerKind::Jpeg) return ReadContainerReport(source, container, path, report);
    // A text file "a.txt" that begins with "H" ends here; the same bytes under a JPEG name go on
    // and fail at the start-of-image check.
    if (!ClaimsToBeJpeg(source, path))
        return report.CheckFailed("Main|OutErrNoPicture", "Keine Bilddatei erkannt.");

    if (BytesAt(source, 0, 2) != kStartOfImage) {
        return report.CheckFailed("Main|OutErrSOI", "Start of image (SOI) nicht erkannt.");
    }
    JpegSegmentReader segmentReader(source);
    const JpegSegments& segments = segmentReader.FindExif();
    if (!segments.exif) {
        ReadDescription(source, container, path, report.sidecar, segments);
        // Two different failures: no APP1 segment at all, or one that does not carry the EXIF
        // identifier.
        if (!segments.hasApp1) {
            return report.CheckFailedDescribed("Main|OutErrAPP1", "EXIF Application Marker (APP1) nicht erkannt.");
        }
        return report.CheckFailedDescribed("Main|OutErrExifId", "EXIF-Identifier nicht erkannt.");
    }
    const std::int64_t tiffHeader = segments.exif->offset;
    const std::string_view byteOrder = BytesAt(source, tiffHeader, 2);
    if (byteOrder != "II" && byteOrder != "MM") return report.NoByteOrderMark();
    // Copied into a string, since PicInfo is still used after the source behind the view is gone.
    PicInfo.ByteOrder = std::string(byteOrder);

    // The walk reads from one read of the whole segment, unless the first window holds it.
    source.Hold(tiffHeader, segments.exif->length);
    const BlockFindings findings = WalkDirectories(source, tiffHeader);
    if (findings.unreadable) return report.End(ReportEnding::NotReadable);
    // Asked for only after the EXIF walk has succeeded; the colour profile and the description
    // need segments beyond the EXIF one.
    const JpegSegments& all = segmentReader.ReadAll();
    ReadColourProfile(source, container, all.iccPieces);
    std::vector<FileRange> pictures;
    for (const PicturePlace& place : findings.pictures) {
        pictures.push_back({place.position, place.length});
    }
    // Has to follow the walk, because the thumbnail's place is taken from PicInfo.
    ChoosePreview(source, pictures);
    ReadDescription(source, container, path, report.sidecar, all);
    return report.Complete();
}

}  // namespace

ReportResult RunReport(const std::string& path, SidecarReading sidecar) {
    try {
        platform::InputFile file(path);
        return RunReport(path, file, sidecar);
    } catch (const std::bad_alloc&) {
    }
    // Memory may have run out before the inner run cleared the record, which could then still hold
    // the values of the file before.
    ClearPictureInfo();
    return ReportBuilder().End(ReportEnding::NotReadable);
}

ReportResult RunReport(const std::string& path, platform::InputFile& file,
                       SidecarReading sidecar) {
    // Without this, a value that the new file lacks would be shown from the file before.
    ClearPictureInfo();
    // Stands outside the try block, so that the lines built before a failure are still there for
    // the End below.
    ReportBuilder report;
    report.sidecar = sidecar;
    try {
        return ReadReport(path, file, report);
    } catch (const ReadFailure&) {
    } catch (const std::bad_alloc&) {
    }
    return report.End(ReportEnding::NotReadable);
}

ReportResult RebuildReport(const std::string& path, const ReportResult& shown) {
    ReportBuilder report;
    report.result.container = shown.container;
    try {
        if (shown.size) report.FileSection(path, *shown.size);
        switch (shown.ending) {
        case ReportEnding::Complete:
            // Must come before Complete, which copies the worded texts from PicInfo as they are.
            WordAgain();
            return report.Complete();
        case ReportEnding::CheckFailed:
            // Serves every failed check, also those that ended without a description: the section
            // adds nothing when PicInfo has no descriptive value to show.
            return report.CheckFailedDescribed(shown.errorKey, shown.errorDefault);
        case ReportEnding::NotReadable:
            break;
        }
    } catch (const std::bad_alloc&) {
    }
    return report.End(ReportEnding::NotReadable);
}

std::string_view ErrorLine(const ReportResult& report) {
    if (report.ending == ReportEnding::Complete) return {};
    // The view points into the report's text and holds only as long as that text lives unchanged.
    return std::string_view(report.text).substr(report.errorLineStart, report.errorLineLength);
}

// The main window's copies of the shown photo for sharing: without the place where it was
// taken, or without any metadata.
#include "app/windows/frm_main.h"

#include "app/app_ids.h"
#include "app/windows/window_step.h"
#include "common/file_helpers.h"
#include "language/lang_table.h"
#include "metadata/picture_info.h"
#include "platform/new_file.h"
#include "strip/strip_copy.h"

namespace {

constexpr UINT kCopyCommands[] = {IDM_FILE_SAVE_NO_GPS, IDM_FILE_SAVE_NO_META};

bool CanCopy(const ReportResult& report) {
    if (!report.container) return false;
    switch (*report.container) {
    case ContainerKind::Jpeg:
    case ContainerKind::Heif:
    case ContainerKind::Png:
    case ContainerKind::Webp: return true;
    case ContainerKind::Tiff:
    case ContainerKind::Cr3: break;
    }
    return false;
}

bool HasGpsLines(const PictureInfo& info) {
    return !info.GpsLatitudeText.empty() || !info.GpsLongitudeText.empty() ||
           !info.GpsAltitudeText.empty();
}

struct CopyKind {
    const char* titleKey;
    const char* titleDefault;
    const char* suffixKey;
    const char* suffixDefault;
};

const CopyKind& KindOf(StripMode mode) {
    static constexpr CopyKind kWithoutLocation{"Main|dlgSaveNoGpsTitle",
                                               "Kopie ohne Standort speichern",
                                               "Main|CopyNameNoGps", " (ohne Standort)"};
    static constexpr CopyKind kWithoutMetadata{"Main|dlgSaveNoMetaTitle",
                                               "Kopie ohne Metadaten speichern",
                                               "Main|CopyNameNoMeta", " (ohne Metadaten)"};
    return mode == StripMode::Location ? kWithoutLocation : kWithoutMetadata;
}

// "Urlaub (ohne Standort).jpg" for "Urlaub.jpg"; the extension without its dot.
std::string CopyName(const std::string& name, const std::string& suffix, std::string& extension) {
    const std::size_t dot = name.rfind('.');
    extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    return (dot == std::string::npos ? name : name.substr(0, dot)) + suffix +
           (dot == std::string::npos ? std::string() : name.substr(dot));
}

}  // namespace

void FrmMain::EnableCopies() {
    const bool can = shownReport_ && CanCopy(*shownReport_);
    for (const UINT id : kCopyCommands)
        EnableMenuItem(GetMenu(window_), id, MF_BYCOMMAND | (can ? MF_ENABLED : MF_GRAYED));
}

void FrmMain::AddGpsHint(ReportResult& report) const {
    if (report.ending != ReportEnding::Complete || !CanCopy(report) || !HasGpsLines(PicInfo))
        return;
    AppendLangText(report.text, "Main|OutGpsHint", "  (Kopie ohne Standort: Strg+Umschalt+S)", {});
    report.text += "\r\n";
}

void FrmMain::SaveCopy(StripMode mode) {
    using namespace std::string_literals;
    if (!shownReport_ || !CanCopy(*shownReport_)) return;
    const CopyKind& kind = KindOf(mode);
    const std::string title = GetLangText(kind.titleKey, kind.titleDefault);
    std::string extension;
    const std::string name =
        CopyName(FileNameOf(shownPath_), GetLangText(kind.suffixKey, kind.suffixDefault), extension);
    const std::string pattern = extension.empty() ? "*.*" : "*." + extension;
    const std::string filter = GetLangText("Public|FilterPictures", "Bilddateien") + "\0"s +
                               pattern + "\0"s +
                               GetLangText("Public|FilterAll", "Alle Dateien (*.*)") + "\0*.*\0\0"s;
    // Copying reads the photo and the copy as a report does: the shown record is kept.
    const PictureInfo shown = PicInfo;
    for (;;) {
        const std::string path =
            saveDialog({window_, filter, title, FolderOf(shownPath_), name, extension});
        if (path.empty()) break;
        if (platform::SameFile(path, shownPath_)) {
            errorBox(window_,
                     GetLangText("Main|msgCopyIsPhoto",
                                 "Die Kopie kann das Foto nicht ersetzen. Bitte einen anderen "
                                 "Namen w\xC3\xA4hlen."),
                     title);
            continue;
        }
        StripResult result;
        RunStep([&] {
            result = WriteStrippedCopy(shownPath_, path, mode, FileSystemWriter(),
                                       ExistingFile::Replaced);
        });
        PicInfo = shown;
        if (result.outcome != StripOutcome::Copied) {
            errorBox(window_,
                     GetLangText("Main|msgCopyFailed", "Die Kopie konnte nicht gespeichert werden.") +
                         "\r\n\r\n" + path + "\r\n" + result.reason,
                     title);
            break;
        }
        if (copySavedBox(window_, GetLangTextWith("Main|msgCopySaved", "Kopie gespeichert: $s1$", {path}),
                         title, GetLangText("Main|cmdOpenCopy", "\xC3\x96" "ffnen"))) {
            OpenFile(path);
            return;
        }
        break;
    }
    FocusReportBox();
}

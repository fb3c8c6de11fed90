/*
 * Makes a copy of a photo without its metadata or its location and puts it under the target name
 * only after checking it. The whole photo is read into memory, the container's planner lists the
 * edits, and the edited bytes are planned a second time to see that nothing is left to remove. The
 * result goes to a temporary file in the target's folder, is read back and compared, and is then
 * published. Refused stands for requests turned down, Failed for steps that went wrong.
 */
#include "strip/strip_copy.h"

#include <new>
#include <optional>

#include "common/file_helpers.h"
#include "container/container_kind.h"
#include "container/jpeg_layout.h"
#include "metadata/memory_byte_source.h"
#include "platform/platform.h"
#include "strip/container_copies.h"
#include "strip/copy_check.h"

namespace {

constexpr const char* kRawRefusal = "raw and TIFF files are not copied";
constexpr const char* kNoPhoto = "no photo file";

StripResult Refused(std::string reason) { return {StripOutcome::Refused, std::move(reason)}; }
StripResult Failed(std::string reason) { return {StripOutcome::Failed, std::move(reason)}; }

// The copy's bytes. Fails with ReadFailure or StripFailure.
std::string PlannedCopy(MemoryByteSource& photo, ContainerKind kind, StripMode mode) {
    CopyEdits edits;
    switch (kind) {
    case ContainerKind::Jpeg: edits = PlanJpegCopy(photo, mode); break;
    case ContainerKind::Png: edits = PlanPngCopy(photo, mode); break;
    case ContainerKind::Webp: edits = PlanWebpCopy(photo, mode); break;
    case ContainerKind::Heif: edits = PlanHeifCopy(photo, mode); break;
    case ContainerKind::Tiff:
    case ContainerKind::Cr3: break;
    }
    // These kinds leave the switch with no edits, so without this throw the photo's own bytes
    // would come back as its copy.
    if (kind == ContainerKind::Tiff || kind == ContainerKind::Cr3) throw StripFailure{kRawRefusal};
    return ApplyEdits(photo.Bytes(), std::move(edits));
}

// The copy of the bytes, or the reason why there is none.
std::optional<std::string> MakeCopy(MemoryByteSource& photo, ContainerKind kind, StripMode mode,
                                    std::string& reason) {
    try {
        std::string copy = PlannedCopy(photo, kind, mode);
        // A copy leaves nothing for a second pass to remove.
        MemoryByteSource again(copy);
        // Planning has to be idempotent: on a finished copy the edits may change no byte. A
        // planner that alters its own output, even harmlessly, makes each such copy fail here.
        // ReadFailure from this second pass is caught below like one from the first.
        if (PlannedCopy(again, kind, mode) != copy) {
            reason = "the copy still holds what was to be removed";
            return std::nullopt;
        }
        return copy;
    } catch (const StripFailure& failure) {
        reason = failure.reason;
    } catch (const ReadFailure&) {
        reason = "its metadata could not be read";
    } catch (const std::bad_alloc&) {
        // Also reached when PngTextData cannot compress a text, as it throws bad_alloc for that.
        reason = "not enough memory";
    }
    return std::nullopt;
}

// Checks the written copy: its bytes are those planned and its report is the photo's less
// what was removed.
bool CopyIsSound(const std::string& temporary, const std::string& copy,
                 const ReadRecord& photoRecord, StripMode mode) {
    // Equal bytes only prove that the writing went well. The comparison of the two records
    // afterwards can also catch a plan that removed too much or too little.
    std::string written;
    if (!platform::ReadWholeFile(temporary, written) || written != copy) return false;
    return CopyReadsAsExpected(photoRecord, ReadFileRecord(temporary), mode);
}

}  // namespace

StripResult WriteStrippedCopy(const std::string& photo, const std::string& target,
                              StripMode mode, CopyWriter& writer, ExistingFile existing) {
    if (platform::SameFile(photo, target)) return Refused("the copy would replace the photo itself");
    const bool replace = existing == ExistingFile::Replaced;
    // An early answer that saves the work; the target may still appear later, so PublishFile is
    // told about replace too and can report NameTaken.
    if (!replace && platform::FileAttributes(target)) {
        return Refused(target + " exists and is not replaced");
    }

    std::string bytes;
    if (!platform::ReadWholeFile(photo, bytes)) return Failed("the file could not be read");
    MemoryByteSource source(std::move(bytes));
    const ContainerKind kind = RecogniseContainer(source);
    // Caught here the outcome is Refused; the same reason thrown in PlannedCopy would reach the
    // caller as Failed.
    if (kind == ContainerKind::Tiff || kind == ContainerKind::Cr3) return Refused(kRawRefusal);
    // A file of no other container is read as JPEG: without its start of image it is none.
    if (kind == ContainerKind::Jpeg && !StartsWithStartOfImage(source.View(0, source.Size()))) {
        return Refused(kNoPhoto);
    }
    // Taken from the photo's path, not from the bytes in memory, and before the copy exists:
    // CopyIsSound measures the copy's record against it.
    const ReadRecord photoRecord = ReadFileRecord(photo);
    std::string reason;
    const std::optional<std::string> copy = MakeCopy(source, kind, mode, reason);
    if (!copy) return Failed(reason);

    const std::optional<std::string> temporary = writer.WriteTemporaryFile(FolderOf(target), *copy);
    if (!temporary) return Failed("the copy could not be written in " + FolderOf(target));
    if (!CopyIsSound(*temporary, *copy, photoRecord, mode)) {
        writer.RemoveFile(*temporary);
        return Failed("the copy did not read back as the photo less what was removed");
    }
    // From here each outcome but Done has to remove the temporary file, or it would stay behind in
    // the target's folder.
    switch (writer.PublishFile(*temporary, target, replace)) {
    case platform::PublishResult::Done: return {StripOutcome::Copied, {}};
    case platform::PublishResult::NameTaken:
        writer.RemoveFile(*temporary);
        return Refused(target + " exists and is not replaced");
    case platform::PublishResult::Failed: break;
    }
    writer.RemoveFile(*temporary);
    return Failed("the copy could not be given the name " + target);
}

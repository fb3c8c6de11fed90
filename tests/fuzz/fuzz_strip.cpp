// Feeds every input to the planners of copies for sharing, in both modes: whatever the bytes,
// a plan is made or refused, never read beyond the input, and a made copy leaves nothing for
// a second plan to remove.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "container/container_kind.h"
#include "metadata/memory_byte_source.h"
#include "strip/container_copies.h"

namespace {

CopyEdits Plan(ByteSource& photo, ContainerKind kind, StripMode mode) {
    switch (kind) {
    case ContainerKind::Png: return PlanPngCopy(photo, mode);
    case ContainerKind::Webp: return PlanWebpCopy(photo, mode);
    case ContainerKind::Heif: return PlanHeifCopy(photo, mode);
    default: return PlanJpegCopy(photo, mode);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const StripMode mode : {StripMode::Location, StripMode::AllMetadata}) {
        try {
            MemoryByteSource photo(bytes);
            const ContainerKind kind = RecogniseContainer(photo);
            const std::string copy = ApplyEdits(bytes, Plan(photo, kind, mode));
            MemoryByteSource again(copy);
            if (ApplyEdits(copy, Plan(again, kind, mode)) != copy) std::abort();
        } catch (const ReadFailure&) {
        } catch (const StripFailure&) {
        } catch (const std::bad_alloc&) {
        }
    }
    return 0;
}

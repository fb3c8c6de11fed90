/*
 * Gathers what IPTC, XMP and a sidecar say of the photo and stores the merged values in
 * PicInfo.Described. The sources are laid over one another in rising rank: the IPTC block first,
 * then the file's XMP packet, then the sidecar. Places come from the container or, failing that,
 * from the positions in PicInfo, so the directory walk that fills those has to run before. A
 * ReadFailure while finding or reading a packet is caught here and costs only the data concerned.
 */
#include "report/description_step.h"

#include <optional>
#include <utility>

#include "container/jpeg_description.h"
#include "metadata/iptc_reader.h"
#include "metadata/lens_and_serials.h"
#include "metadata/picture_info.h"
#include "metadata/xmp_reader.h"
#include "report/sidecar_file.h"

namespace {

// The place the container gives, else the first directory's entry.
std::optional<PacketPlace> PlaceOr(const std::optional<PacketPlace>& place,
                                   std::int64_t position, std::int64_t length) {
    // A length of 0 means that there is no entry; the container walk also sets it to 0 for a block
    // in pieces, whose positions do not count from the file's start.
    if (place || length == 0) return place;
    return PacketPlace{{{position, length}}, false};
}

DescriptionPlaces PlacesOf(ByteSource& file, ContainerKind kind, const JpegSegments& segments) {
    DescriptionPlaces places;
    try {
        places = kind == ContainerKind::Jpeg ? FindJpegDescriptionPlaces(file, segments)
                                             : FindDescriptionPlaces(file, kind);
    } catch (const ReadFailure&) {
    }
    // Also reached after a failure above, so a packet named by the first directory is still used
    // when the container's framing is broken.
    places.xmp = PlaceOr(places.xmp, PicInfo.XmpPacketPosition, PicInfo.XmpPacketLength);
    places.iptc = PlaceOr(places.iptc, PicInfo.IptcBlockPosition, PicInfo.IptcBlockLength);
    return places;
}

std::optional<std::string> PacketAt(ByteSource& file, const PacketPlace& place) {
    try {
        return ReadPacket(file, place);
    } catch (const ReadFailure&) {
        return std::nullopt;
    }
}

// The values of the file's XMP packet with its extension, whose values the packet's own
// override; nothing when either cannot be read.
std::optional<DescriptiveValues> FileXmpValues(ByteSource& file, const DescriptionPlaces& places) {
    // The caller must have checked that places.xmp is set, as it is dereferenced here untested.
    std::optional<std::string> packet = PacketAt(file, *places.xmp);
    if (!packet) return std::nullopt;
    std::optional<XmpReading> reading = ReadXmpPacket(std::move(*packet));
    if (!reading) return std::nullopt;
    if (reading->extendedGuid.empty()) return std::move(reading->values);

    std::optional<std::string> extension;
    try {
        extension = JoinExtendedXmp(file, places.extendedXmp, reading->extendedGuid);
    } catch (const ReadFailure&) {
        return std::nullopt;
    }
    // A named extension the file lacks leaves the packet's own values.
    if (!extension) return std::move(reading->values);
    std::optional<XmpReading> extended = ReadXmpPacket(std::move(*extension));
    if (!extended) return std::nullopt;
    OverlayValues(extended->values, reading->values);
    return std::move(extended->values);
}

// Lays the values of the sidecar beside the photo at `path`, if there is one, over `values`.
void OverlaySidecar(DescriptiveValues& values, const std::string& path) {
    const std::optional<std::string> sidecar = FindSidecar(path);
    if (!sidecar) return;
    std::optional<std::string> bytes = ReadSidecar(*sidecar);
    const std::optional<XmpReading> reading =
        bytes ? ReadXmpPacket(std::move(*bytes)) : std::nullopt;
    if (reading) {
        OverlayValues(values, reading->values);
        // The path is recorded only once the values are taken; a sidecar that is found but cannot
        // be read raises the flag below instead.
        PicInfo.SidecarPath = *sidecar;
    } else {
        PicInfo.XmpUnreadable = true;
    }
}

}  // namespace

void ReadDescription(ByteSource& file, ContainerKind kind, const std::string& path,
                     SidecarReading sidecar, const JpegSegments& jpegSegments) {
    const DescriptionPlaces places = PlacesOf(file, kind, jpegSegments);
    DescriptiveValues values;
    if (places.iptc) {
        // An IPTC block that cannot be read leaves the values empty without a flag, whereas a
        // failing XMP packet sets XmpUnreadable.
        if (const std::optional<std::string> block = PacketAt(file, *places.iptc)) {
            values = ReadIptcBlock(*block);
        }
    }
    if (places.xmp) {
        if (const std::optional<DescriptiveValues> xmp = FileXmpValues(file, places)) {
            OverlayValues(values, *xmp);
        } else {
            PicInfo.XmpUnreadable = true;
        }
    }
    if (sidecar == SidecarReading::Read) OverlaySidecar(values, path);
    // Tested before the move below, after which the content of `values` can no longer be relied
    // on.
    const bool namesCamera = !values.BodySerialNumber.empty() || !values.LensName.empty() ||
                             !values.LensSerialNumber.empty();
    PicInfo.Described = std::move(values);
    if (namesCamera) {
        // These calls take no arguments, so the values have to stand in PicInfo before them.
        ShowLens();
        ShowSerialNumbers();
    }
}

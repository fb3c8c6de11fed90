#include "report/colour_profile_step.h"

#include <optional>
#include <string>

#include "container/colour_profiles.h"
#include "metadata/colour_space.h"
#include "metadata/icc_profile.h"
#include "metadata/picture_info.h"

void ReadColourProfile(ByteSource& file, ContainerKind kind,
                       const std::vector<IccPiece>& jpegPieces) {
    std::optional<std::string> profile;
    try {
        profile = kind == ContainerKind::Jpeg ? JoinColourProfile(file, jpegPieces)
                                              : FindColourProfile(file, kind);
    } catch (const ReadFailure&) {
        return;
    }
    if (!profile) return;
    std::string description = IccProfileDescription(*profile);
    if (description.empty()) return;
    PicInfo.ColourProfileDescription = std::move(description);
    ShowColourSpace();
}

/*
 * Merges two sets of values item by item, through tables of member pointers.
 */
#include "metadata/descriptive_values.h"

namespace {

using DV = DescriptiveValues;

// A text field missing from this table would silently keep the base's value.
constexpr std::string DV::*kTexts[] = {
    &DV::Title, &DV::Headline, &DV::Caption, &DV::Rights,   &DV::City,
    &DV::State, &DV::Country,  &DV::Location, &DV::Label, &DV::BodySerialNumber,
    &DV::LensName, &DV::LensSerialNumber,
};
constexpr std::vector<std::string> DV::*kLists[] = {&DV::Keywords, &DV::Creators};

}  // namespace

void OverlayValues(DescriptiveValues& base, const DescriptiveValues& over) {
    for (const auto text : kTexts) {
        if (!(over.*text).empty()) base.*text = over.*text;
    }
    for (const auto list : kLists) {
        // Lists are replaced whole, not joined.
        if (!(over.*list).empty()) base.*list = over.*list;
    }
    // A rating of 0 counts as supplied.
    if (over.Rating) base.Rating = over.Rating;
}

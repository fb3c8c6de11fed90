#include "metadata/descriptive_values.h"

namespace {

template <typename Item>
void Overlay(Item& base, const Item& over) {
    if (!over.empty()) base = over;
}

void Overlay(std::optional<double>& base, const std::optional<double>& over) {
    if (over) base = over;
}

}  // namespace

void OverlayValues(DescriptiveValues& base, const DescriptiveValues& over) {
    Overlay(base.Title, over.Title);
    Overlay(base.Headline, over.Headline);
    Overlay(base.Caption, over.Caption);
    Overlay(base.Keywords, over.Keywords);
    Overlay(base.Creators, over.Creators);
    Overlay(base.Rights, over.Rights);
    Overlay(base.City, over.City);
    Overlay(base.State, over.State);
    Overlay(base.Country, over.Country);
    Overlay(base.Location, over.Location);
    Overlay(base.Rating, over.Rating);
    Overlay(base.Label, over.Label);
}

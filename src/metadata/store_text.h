// The rule of the record's texts that hold a value's text as it stands.
#pragma once

#include <string_view>

#include "metadata/clean_text.h"
#include "metadata/picture_info.h"

// The value's clean text, written into the field's own room.
template <auto Field>
void StoreText(std::string_view value) {
    AssignCleanText(PicInfo.*Field, value);
}

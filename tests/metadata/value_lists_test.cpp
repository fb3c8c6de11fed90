#include "metadata/value_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// A code listed twice would hide its second line; a key shared by two codes would give a
// translator one text for two meanings, as the first version's metering list did for 0 and 2.
TEST(ValueLists, EachCodeHasOneLineAndEachLineAKeyOfItsOwn) {
    for (const ValueList* list : {&kResolutionUnits, &kExposurePrograms, &kMeteringModes,
                                  &kLightSources, &kFlashModes, &kOrientations, &kWhiteBalances}) {
        SCOPED_TRACE(list->other.key);
        std::set<int> codes;
        std::set<std::string_view> keys = {list->other.key};
        for (const ListedValue& line : list->known) {
            EXPECT_TRUE(codes.insert(line.code).second) << line.code;
            EXPECT_TRUE(keys.insert(line.name.key).second) << line.name.key;
            EXPECT_FALSE(line.name.defaultText.empty()) << line.name.key;
        }
    }
}

}  // namespace

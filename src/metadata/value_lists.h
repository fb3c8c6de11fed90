// The value names that coded EXIF entries are shown with.
#pragma once

#include <span>
#include <string>
#include <string_view>

// A language-file key and the German text used when the language file lacks it.
struct ValueName {
    std::string_view key;
    std::string_view defaultText;
};

struct ListedValue {
    int code;
    ValueName name;
};

struct ValueList {
    std::span<const ListedValue> known;
    ValueName other;  // the name of every code not in `known`
};

extern const ValueList kResolutionUnits;
extern const ValueList kExposurePrograms;
extern const ValueList kMeteringModes;
extern const ValueList kLightSources;
extern const ValueList kFlashModes;
extern const ValueList kOrientations;
extern const ValueList kWhiteBalances;

// The active language's text for a name.
std::string NameText(const ValueName& name);
// True when `code` has a name of its own in the list.
bool IsListed(const ValueList& list, int code);
// The active language's name for `code`.
std::string ListedText(const ValueList& list, int code);
// ListedText written into `text`, in the room it has: the record's texts keep theirs from
// file to file.
void AssignListedText(std::string& text, const ValueList& list, int code);

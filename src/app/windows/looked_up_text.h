// A text of a menu item or control, looked up in the language table by its key; the German
// text stands where the language file has none.
#pragma once

struct LookedUpText {
    unsigned id;
    const char* key;
    const char* defaultText;
};

// The program's settings and the settings file beside the executable.
#pragma once

#include <string>

struct Settings {
    bool UseStyleXP = true;
    std::string Language;  // a language file name, "Intern", or empty
    bool ShowPreview = true;  // the picture pane beside the report
};

extern Settings AppSettings;
// AppDir + the executable's base name + ".ini"; set by start-up.
extern std::string IniPath;

// The value of `key`, or `defaultValue` when it is missing or empty; values are read into a
// buffer of 10,240 characters, so a longer one arrives cut to 10,239.
std::string ReadIni(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& defaultValue);
// True when the value was stored.
bool WriteIni(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value);

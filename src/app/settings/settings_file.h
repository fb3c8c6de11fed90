// The program's settings and the settings file beside the executable.
#pragma once

#include <cstddef>
#include <string>

struct Settings {
    bool UseStyleXP = true;
    std::string Language;  // a language file name, "Intern", or empty
    bool ShowPreview = true;  // the picture pane beside the report
};

extern Settings AppSettings;
// AppDir + the executable's base name + ".ini"; set by start-up.
extern std::string IniPath;

// Values are read into a buffer of this many characters, so a longer one arrives cut to one
// character less.
inline constexpr std::size_t kIniValueBufferSize = 10240;

// The value of `key`, or `defaultValue` when it is missing or empty.
std::string ReadIni(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& defaultValue);
// True when the value was stored.
bool WriteIni(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value);

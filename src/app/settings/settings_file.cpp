#include "app/settings/settings_file.h"

#include "platform/profile.h"

Settings AppSettings;
std::string IniPath;

std::string ReadIni(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& defaultValue) {
    std::string value =
        platform::ReadProfileValue(file, section, key, defaultValue, kIniValueBufferSize);
    return value.empty() ? defaultValue : value;
}

bool WriteIni(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
    return platform::WriteProfileValue(file, section, key, value);
}

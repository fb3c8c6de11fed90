#include "app/settings/preview_setting.h"

#include "app/settings/settings_file.h"

bool ReadShowPreview() { return ReadIni(IniPath, "Settings", "ShowPreview", "1") != "0"; }

void StoreShowPreview(bool shown) {
    AppSettings.ShowPreview = shown;
    WriteIni(IniPath, "Settings", "ShowPreview", shown ? "1" : "0");
}

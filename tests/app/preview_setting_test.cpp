/*
 * Checks both directions of the ShowPreview setting against a settings file in a fresh folder: raw
 * text is read as a flag, and a stored flag is read back beside another key.
 */
#include "app/settings/preview_setting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings/settings_file.h"
#include "platform/profile.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

TEST(PreviewSetting, IsOnUnlessStoredAsZero) {
    apptest::UseFreshAppDir("preview-setting-read");
    const struct {
        std::optional<std::string> stored;  // nothing: no settings file
        bool shown;
    } cases[] = {
        {std::nullopt, true}, {"0", false}, {"1", true}, {"", true}, {"false", true}, {"00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("no file"));
        // The nullopt case writes nothing after this, so its read finds no settings file.
        DeleteFileW(platform::Utf8ToWide(IniPath).c_str());
        if (c.stored)
            fixture::WriteFile(IniPath, "[Settings]\r\nShowPreview=" + *c.stored + "\r\n");
        EXPECT_EQ(ReadShowPreview(), c.shown);
    }
}

TEST(PreviewSetting, IsStoredAsOneOrZeroBesideTheOtherSettings) {
    apptest::UseFreshAppDir("preview-setting-store");
    fixture::WriteFile(IniPath, "[Settings]\r\nUseStyleXP=0\r\n");
    for (const bool shown : {false, true}) {
        StoreShowPreview(shown);
        EXPECT_EQ(AppSettings.ShowPreview, shown);
        // A missing key would come back as none, a default that no stored value can be mistaken
        // for.
        EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "ShowPreview", "none", 100),
                  shown ? "1" : "0");
        EXPECT_EQ(ReadShowPreview(), shown);
    }
    EXPECT_EQ(ReadIni(IniPath, "Settings", "UseStyleXP", "1"), "0");
    // AppSettings outlives the test, so the value stored last is put back to the defaults.
    AppSettings = Settings{};
}

}  // namespace

#include "app/settings/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/exif_builder.h"

namespace {

TEST(SettingsFile, MissingOrEmptyValuesReadAsTheDefault) {
    const std::string path = fixture::TestFolder("settings-read") + "\\fotoskop.ini";
    EXPECT_EQ(ReadIni(path, "Settings", "UseStyleXP", "1"), "1");
    fixture::WriteFile(path, "[Settings]\r\nUseStyleXP=\r\nLanguage=English.lng\r\nWord=false\r\n");
    // An empty value counts as missing, while any other text, such as false, comes back unchanged.
    EXPECT_EQ(ReadIni(path, "Settings", "UseStyleXP", "1"), "1");
    EXPECT_EQ(ReadIni(path, "Settings", "Language", ""), "English.lng");
    EXPECT_EQ(ReadIni(path, "Settings", "Word", "1"), "false");
}

TEST(SettingsFile, LongValueArrivesCutToTheBuffer) {
    const std::string path = fixture::TestFolder("settings-long") + "\\fotoskop.ini";
    const std::string value(12000, 'x');
    fixture::WriteFile(path, "[Settings]\r\nLanguage=" + value + "\r\n");
    // Of 12000 characters 10239 arrive, which with the closing null fill 10240.
    EXPECT_EQ(ReadIni(path, "Settings", "Language", ""), value.substr(0, 10239));
}

TEST(SettingsFile, WriteReportsWhetherTheValueWasStored) {
    const std::string folder = fixture::TestFolder("settings-write");
    EXPECT_TRUE(WriteIni(folder + "\\fotoskop.ini", "Settings", "UseStyleXP", "0"));
    EXPECT_EQ(ReadIni(folder + "\\fotoskop.ini", "Settings", "UseStyleXP", "1"), "0");
    // The missing folder is not created, so the write fails.
    EXPECT_FALSE(WriteIni(folder + "\\missing\\fotoskop.ini", "Settings", "UseStyleXP", "0"));
}

}  // namespace

// The description section in the window: shown with the report, re-read with its sidecar.
#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "support/description_files.h"
#include "support/exif_builder.h"

namespace {

class DescriptionWindowTest : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "description-window"; }

    std::string Sidecar(const std::string& title) {
        return fixture::XmpPacket("<dc:title>" + fixture::AltOf({{"x-default", title}}) +
                                  "</dc:title>");
    }
};

TEST_F(DescriptionWindowTest, F5ReadsTheSidecarAsItIsNow) {
    const std::string photo = Photo("IMG_0001.JPG");
    fixture::WriteFile(folder + "IMG_0001.xmp", Sidecar("Erster Titel"));
    main.OpenFile(photo);
    EXPECT_NE(Report().find("\r\nBeschreibung:\r\n  Titel:       Erster Titel\r\n"), std::string::npos);
    EXPECT_EQ(Title(), "IMG_0001.JPG - Fotoskop");

    // Only the sidecar changes: the photo itself is as it was.
    fixture::WriteFile(folder + "IMG_0001.xmp", Sidecar("Zweiter Titel"));
    EXPECT_TRUE(apptest::PressShortcut(main, txtOut, VK_F5, 0));
    EXPECT_NE(Report().find("  Titel:       Zweiter Titel\r\n"), std::string::npos);
    EXPECT_EQ(Report().find("Erster Titel"), std::string::npos);
    EXPECT_EQ(Title(), "IMG_0001.JPG - Fotoskop");
}

}  // namespace

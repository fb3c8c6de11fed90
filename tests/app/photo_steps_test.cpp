// The file shown: its name in the title, the previous and next photo of its folder, reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "common/file_helpers.h"
#include "main_window_fixture.h"
#include "report/report_run.h"
#include "support/exif_builder.h"

namespace {

class ShownFile : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "shown-file"; }

    bool PressShortcut(WPARAM key, int modifier) {
        return apptest::PressShortcut(main, txtOut, key, modifier);
    }
    // The file whose report and name the window shows; empty when it shows none of them.
    std::string Shown(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            if (Title() == FileNameOf(path) + " - Fotoskop" && Report() == RunReport(path).text)
                return path;
        }
        return {};
    }
};

TEST_F(ShownFile, TitleAndFileCommandsFollowTheShownFile) {
    EXPECT_EQ(Title(), "Fotoskop");
    for (const UINT id : {IDM_FILE_PREV, IDM_FILE_NEXT, IDM_FILE_RELOAD, IDM_FILE_SAVE}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Greyed(id));
    }
    // Without a file the keys change nothing.
    Photo("a.jpg");
    PressShortcut(VK_RIGHT, VK_MENU);
    PressShortcut(VK_F5, 0);
    EXPECT_EQ(Report(), "Foto \xC3\xB6" "ffnen (Strg+O) oder hierher ziehen");
    EXPECT_EQ(Title(), "Fotoskop");

    const std::string foreign = Photo("\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xB6.jpg");  // Łódź ζ
    main.ShowPictureInfo(foreign);
    EXPECT_EQ(Title(), "\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xB6.jpg - Fotoskop");
    for (const UINT id : {IDM_FILE_PREV, IDM_FILE_NEXT, IDM_FILE_RELOAD, IDM_FILE_SAVE}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Greyed(id));
    }
    // A missing file chosen in the open dialog leaves file and title as they were.
    main.openDialog = [&](HWND, HINSTANCE, const std::string&, DWORD, const std::string&,
                          const std::string&, DWORD) { return folder + "missing.jpg"; };
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(Shown({foreign}), foreign);
}

TEST_F(ShownFile, StepsThroughTheFolderInNaturalOrderWithoutWrappingAround) {
    // In the order the shell shows them; the folder, the text file and the hidden photo are
    // passed over.
    const std::vector<std::string> photos = {
        Photo("a.jpg"),   Photo("B2.JPG"),  Photo("b9.jpg"),  Photo("b10.jpg"),
        Photo("c.heic"),  Photo("x01.jpg"), Photo("x1.jpg"),
    };
    fixture::WriteFile(folder + "notes.txt", "text");
    std::filesystem::create_directory(fixture::FsPath(folder + "folder.jpg"));
    const std::string hidden = Photo("b5.jpg");
    SetFileAttributesW(fixture::FsPath(hidden).c_str(), FILE_ATTRIBUTE_HIDDEN);

    main.OpenFile(photos.front());
    for (std::size_t i = 1; i <= photos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(PressShortcut(VK_RIGHT, VK_MENU));
        EXPECT_EQ(Shown(photos), photos[std::min(i, photos.size() - 1)]);
    }
    for (std::size_t i = photos.size() - 1; i-- > 0;) {
        SCOPED_TRACE(i);
        Command(IDM_FILE_PREV);
        EXPECT_EQ(Shown(photos), photos[i]);
    }
    Command(IDM_FILE_PREV);
    EXPECT_EQ(Shown(photos), photos.front());
}

TEST_F(ShownFile, ListsTheFolderAfreshAtEachStep) {
    const std::string a = Photo("a.jpg");
    const std::string b9 = Photo("b9.jpg");
    const std::string b10 = Photo("b10.jpg");
    main.OpenFile(a);
    // A photo that came after the start is found; the shown one may be gone.
    const std::string b9a = Photo("b9a.jpg");
    Command(IDM_FILE_NEXT);
    Command(IDM_FILE_NEXT);
    EXPECT_EQ(Shown({b9a}), b9a);
    RemovePhoto(b9a);
    Command(IDM_FILE_NEXT);
    EXPECT_EQ(Shown({b10}), b10);
    Command(IDM_FILE_PREV);
    EXPECT_EQ(Shown({b9}), b9);
    // The path as typed in other letter case stands where the file stands.
    main.OpenFile(folder + "B9.JPG");
    Command(IDM_FILE_NEXT);
    EXPECT_EQ(Shown({b10}), b10);
}

TEST_F(ShownFile, ReloadShowsTheFileAsItIsNow) {
    const std::string b9 = Photo("b9.jpg");
    main.OpenFile(b9);
    const std::string before = Report();
    Photo("b9.jpg", "Canon EOS 40D");
    EXPECT_TRUE(PressShortcut(VK_F5, 0));
    EXPECT_EQ(Shown({b9}), b9);
    EXPECT_NE(Report(), before);
    EXPECT_NE(Report().find("Canon EOS 40D"), std::string::npos);

    // A file that is gone is told, and the report stays as it was.
    RemovePhoto(b9);
    const std::string shown = Report();
    Command(IDM_FILE_RELOAD);
    EXPECT_EQ(Report(), shown);
    EXPECT_EQ(Title(), "b9.jpg - Fotoskop");
    EXPECT_EQ(messages, std::vector<std::string>{"Die Datei " + b9 + " wurde nicht gefunden."});
}

}  // namespace

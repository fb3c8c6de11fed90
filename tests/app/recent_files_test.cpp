// The recent files in the file menu and in the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/settings/settings_file.h"
#include "main_window_fixture.h"
#include "platform/profile.h"
#include "platform/win32/wide_text.h"
#include "report/report_run.h"
#include "support/exif_builder.h"

namespace {

// Reads the item by its position. The buffer starts zeroed, so a call that fails gives an empty
// text.
std::wstring ItemText(HMENU menu, UINT position) {
    wchar_t text[512] = {};
    GetMenuStringW(menu, position, text, 512, MF_BYPOSITION);
    return text;
}

class RecentFiles : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "recent-files"; }

    // The file menu from Save on: the recent items and their separators, then Exit, as
    // "-" for a separator and the text of every other item.
    static std::vector<std::wstring> MenuFromSave(HWND window) {
        const HMENU file = GetSubMenu(GetMenu(window), 0);
        std::vector<std::wstring> items;
        bool fromSave = false;
        for (int i = 0; i < GetMenuItemCount(file); ++i) {
            const UINT id = GetMenuItemID(file, i);
            // The saving items end with the copy without metadata.
            fromSave = fromSave || id == IDM_FILE_SAVE_NO_META;
            if (!fromSave || id == IDM_FILE_SAVE_NO_META) continue;
            const bool separator = (GetMenuState(file, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0;
            items.push_back(separator ? L"-" : ItemText(file, static_cast<UINT>(i)));
        }
        return items;
    }
    // The keys of the Recent section as the settings file holds them.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        std::string line;
        std::ifstream file(fixture::FsPath(IniPath));
        bool inRecent = false;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with("[")) inRecent = line == "[Recent]";
            else if (inRecent && line.find('=') != std::string::npos)
                keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }
    std::string Stored(int number) const {
        return platform::ReadProfileValue(IniPath, "Recent", "File" + std::to_string(number), "",
                                          kIniValueBufferSize);
    }
};

TEST_F(RecentFiles, ListsTheLastEightNewestFirstAndStoresThemAtEachOpen) {
    EXPECT_EQ(MenuFromSave(window), (std::vector<std::wstring>{L"-", L"B&eenden"}));
    std::vector<std::string> photos;
    for (int i = 0; i < 10; ++i) photos.push_back(Photo("p" + std::to_string(i) + ".jpg"));
    const std::string named = Photo("Foto&Co.jpg");
    for (const std::string& photo : photos) main.OpenFile(photo);
    main.OpenFile(photos[5]);
    main.OpenFile(named);
    // Newest first; the one opened again moved up, the oldest went.
    const std::vector<std::string> expected = {named,     photos[5], photos[9], photos[8],
                                               photos[7], photos[6], photos[4], photos[3]};
    const std::vector<std::wstring> menu = {
        L"-",         L"&1 Foto&&Co.jpg", L"&2 p5.jpg", L"&3 p9.jpg", L"&4 p8.jpg",
        L"&5 p7.jpg", L"&6 p6.jpg",       L"&7 p4.jpg", L"&8 p3.jpg", L"-",
        L"B&eenden"};
    EXPECT_EQ(MenuFromSave(window), menu);
    for (int number = 1; number <= 8; ++number) EXPECT_EQ(Stored(number), expected[number - 1]);
    EXPECT_EQ(Stored(9), "");

    // The next start shows the same list; choosing an entry opens its file and moves it up.
    FrmMain next;
    const HWND nextWindow = next.Create(GetModuleHandleW(nullptr));
    ASSERT_NE(nextWindow, nullptr);
    EXPECT_EQ(MenuFromSave(nextWindow), menu);
    // Its open dialog starts in the folder of the newest of them.
    std::string initialFolder = "none";
    next.openDialog = [&](HWND, HINSTANCE, const std::string&, DWORD, const std::string& dir,
                          const std::string&, DWORD) {
        initialFolder = dir;
        return std::string();
    };
    SendMessageW(nextWindow, WM_COMMAND, MAKEWPARAM(IDM_FILE_OPEN, 0), 0);
    EXPECT_EQ(initialFolder, folder);
    SendMessageW(nextWindow, WM_COMMAND, MAKEWPARAM(IDM_RECENT_FIRST + 3, 0), 0);
    EXPECT_EQ(apptest::WindowText(GetDlgItem(nextWindow, IDC_MAIN_TXTOUT)),
              RunReport(photos[8]).text);
    EXPECT_EQ(Stored(1), photos[8]);
    EXPECT_EQ(Stored(2), named);
    DestroyWindow(nextWindow);
    apptest::TakeQuitMessage();
}

TEST_F(RecentFiles, LeavesOutAPathTheSettingsFileCannotHold) {
    // The literal is split before the d, which would otherwise be read as a further digit of the
    // hex escape.
    const std::string foreign = Photo("\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xB6.jpg");  // Łódź ζ
    main.OpenFile(foreign);
    EXPECT_EQ(Report(), RunReport(foreign).text);
    // The report is shown all the same, but nothing is written, so the settings file does not even
    // come into being.
    EXPECT_FALSE(std::filesystem::exists(fixture::FsPath(IniPath)));
    const std::string plain = Photo("plain.jpg");
    main.OpenFile(plain);
    // Opening it after another file must not disturb the entry already stored.
    main.OpenFile(foreign);
    EXPECT_EQ(Stored(1), plain);
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(MenuFromSave(window), (std::vector<std::wstring>{L"-", L"&1 plain.jpg", L"-", L"B&eenden"}));
}

TEST_F(RecentFiles, AnEntryWhoseFileIsGoneLeavesTheListAndTheReportStays) {
    const std::string gone = Photo("gone.jpg");
    const std::string kept = Photo("kept.jpg");
    main.OpenFile(gone);
    main.OpenFile(kept);
    RemovePhoto(gone);
    SetWindowTextW(txtOut, L"edited report");
    Command(IDM_RECENT_FIRST + 1);
    EXPECT_EQ(Report(), "edited report");
    EXPECT_EQ(Title(), "kept.jpg - Fotoskop");
    EXPECT_EQ(messages, std::vector<std::string>{"Die Datei " + gone + " wurde nicht gefunden."});
    EXPECT_EQ(MenuFromSave(window), (std::vector<std::wstring>{L"-", L"&1 kept.jpg", L"-", L"B&eenden"}));
    EXPECT_EQ(Stored(1), kept);
    EXPECT_EQ(Keys(), std::vector<std::string>{"File1"});

    // The last one gone, its section goes too.
    RemovePhoto(kept);
    Command(IDM_RECENT_FIRST);
    EXPECT_EQ(messages.back(), "Die Datei " + kept + " wurde nicht gefunden.");
    EXPECT_EQ(MenuFromSave(window), (std::vector<std::wstring>{L"-", L"B&eenden"}));
    std::ifstream file(fixture::FsPath(IniPath), std::ios::binary);
    const std::string settings{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(settings.find("[Recent]"), std::string::npos) << settings;
}

// Only photos the user opened that gave a report enter the list: not the steps through a
// folder, not a file that is no photo, not a missing one.
TEST_F(RecentFiles, HoldOnlyThePhotosTheUserOpened) {
    const std::vector<std::string> photos = {Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg"),
                                             Photo("d.jpg"), Photo("e.jpg"), Photo("f.jpg")};
    const std::string text = folder + "notes.txt";
    fixture::WriteFile(text, "no picture");
    for (const std::size_t i : {4u, 2u, 0u}) main.OpenFile(photos[i]);
    for (int step = 0; step < 5; ++step) Command(IDM_FILE_NEXT);
    EXPECT_EQ(Title(), "f.jpg - Fotoskop");
    main.OpenFile(text);
    main.OpenFile(folder + "missing.jpg");
    EXPECT_EQ(Report(), RunReport(text).text);
    EXPECT_EQ(MenuFromSave(window), (std::vector<std::wstring>{L"-", L"&1 a.jpg", L"&2 c.jpg",
                                                               L"&3 e.jpg", L"-", L"B&eenden"}));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"File1", "File2", "File3"}));
    EXPECT_EQ(Stored(3), photos[4]);
}

}  // namespace

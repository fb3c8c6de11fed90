// The windows in the active language: fonts, captions, the language menu and the choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/settings/settings_file.h"
#include "app/windows/frm_info.h"
#include "app/windows/frm_main.h"
#include "app/windows/frm_opt.h"
#include "common/app_paths.h"
#include "language/lang_table.h"
#include "language/language_file.h"
#include "platform/profile.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

// Turns a point size into the value LOGFONT holds in lfHeight. A point is 1/72 inch, and the
// negative sign asks for character height instead of cell height. At 96 dots per inch, 8 points
// are 8 * 96 / 72 = 10.67, which MulDiv rounds to 11, so the result is -11; 10 points give -13.
int HeightOfPoints(int points) {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -MulDiv(points, dotsPerInch, 72);
}

struct ExpectedFont {
    std::string face;
    int points;
    int charset;
};

// Compares the font a control really uses with the expected one. The EXPECT checks do not stop at
// the first mismatch, so a failing run reports face, height and character set together.
void ExpectFont(HWND control, const ExpectedFont& expected) {
    const LOGFONTW font = apptest::FontOf(control);
    EXPECT_EQ(platform::WideToUtf8(font.lfFaceName), expected.face);
    EXPECT_EQ(font.lfHeight, HeightOfPoints(expected.points));
    EXPECT_EQ(font.lfCharSet, expected.charset);
}

// Returns the full item text, including any shortcut after a tab. The buffer starts zeroed, so a
// position that does not exist gives an empty string.
std::wstring MenuText(HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

// Cuts the shortcut part off: a text such as "&Open\tCtrl+O" becomes "&Open". Without a tab, find
// returns npos and substr keeps the whole text.
std::wstring MenuCaption(HMENU menu, int position) {
    const std::wstring text = MenuText(menu, position);
    return text.substr(0, text.find(L'\t'));
}

// Opens the main window in a fresh directory with the language state reset. That state is global,
// so it is reset before the test and again afterwards, which keeps a loaded language from reaching
// other tests.
class LanguageWindows : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::UseFreshAppDir("language-windows");
        apptest::ResetLanguage();
    }
    void TearDown() override {
        // Some tests destroy the window themselves, so the handle may already be stale here.
        if (IsWindow(window)) DestroyWindow(window);
        apptest::TakeQuitMessage();
        apptest::ResetLanguage();
    }

    HWND OpenMain() {
        window = main.Create(GetModuleHandleW(nullptr));
        return window;
    }
    // Walks by position: third menu of the bar, then third entry in it. Separators count as
    // positions, so inserting anything ahead of the language entry breaks this path and the tests
    // built on it.
    HMENU LanguageMenu() { return GetSubMenu(GetSubMenu(GetMenu(window), 2), 2); }
    // Gives one flag per menu item in order. Comparing the whole vector catches a second tick left
    // behind as well as a missing one.
    std::vector<bool> CheckMarks() {
        std::vector<bool> marks;
        const HMENU menu = LanguageMenu();
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            marks.push_back(
                (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0);
        return marks;
    }
    // Sends the command of the item at this position. It relies on the ids running on from
    // IDM_LANGUAGE_FIRST without gaps, with 0 for the built-in texts;
    // ListsTheFilesInNameOrderWithTheirNames checks that numbering.
    void Choose(int item) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_LANGUAGE_FIRST + item, 0), 0);
    }

    FrmMain main;
    HWND window = nullptr;
};

TEST_F(LanguageWindows, FontsOfEveryWindowFollowTheLanguage) {
    const struct {
        const char* name;
        std::string fontLines;  // empty: no language file
        // Tahoma, 8 points and set 0 are the built-in values, so a row that gives one line alone
        // also shows that the other two keep their defaults.
        ExpectedFont font;
    } cases[] = {
        {"built-in texts", "", {"Tahoma", 8, 0}},
        {"face, size and set",
         "FontName=Arial\r\nFontSize=10\r\nCharset=161\r\n",
         {"Arial", 10, 161}},
        {"decimal size, set with a remark",
         "FontSize=8.25\r\nCharset=238 Central European\r\n",
         {"Tahoma", 8, 238}},
        {"size with a unit", "FontSize=12pt\r\n", {"Tahoma", 12, 0}},
        {"three digits cut to two", "FontSize=100\r\n", {"Tahoma", 10, 0}},
        {"empty values count as missing",
         "FontName=\r\nFontSize=\r\nCharset=\r\n",
         {"Tahoma", 8, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is global, so the entries of one row would otherwise still be there for the
        // next. It has to be filled before Create, because nothing here tells an open window to
        // change its font.
        LangTable.clear();
        if (!c.fontLines.empty())
            LoadLanguageFile(apptest::WriteLanguageFile("fonts.lng", c.fontLines));

        FrmMain fresh;
        const HWND mainWindow = fresh.Create(GetModuleHandleW(nullptr));
        ASSERT_NE(mainWindow, nullptr);
        ExpectFont(GetDlgItem(mainWindow, IDC_MAIN_CMDEXIT), c.font);
        // The report box keeps its own face and size, but takes the language's character set;
        // it asks for a fixed pitch, so that its columns line up where that face is missing.
        ExpectFont(GetDlgItem(mainWindow, IDC_MAIN_TXTOUT), {"Courier New", 9, c.font.charset});
        EXPECT_EQ(apptest::FontOf(GetDlgItem(mainWindow, IDC_MAIN_TXTOUT)).lfPitchAndFamily,
                  FIXED_PITCH | FF_MODERN);

        FrmOpt settings;
        const HWND dialog = settings.Create(mainWindow);
        ASSERT_NE(dialog, nullptr);
        const HWND frame = GetDlgItem(dialog, IDC_OPT_FRAPROGSET);
        const HWND container = GetDlgItem(frame, IDC_OPT_PICPROGSET);
        // The frame and the panel are checked too, not just the buttons, since a control nested in
        // them does not inherit its parent's font in Win32.
        for (const HWND control :
             {GetDlgItem(dialog, IDC_OPT_CMDOK), GetDlgItem(dialog, IDC_OPT_CMDCANCEL), frame,
              container, GetDlgItem(container, IDC_OPT_CHKSTYLEXP)})
            ExpectFont(control, c.font);
        // Controls with the same font share one font object.
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, IDC_OPT_CMDOK), WM_GETFONT, 0, 0),
                  SendMessageW(frame, WM_GETFONT, 0, 0));
        // The dialog goes before the main window that owns it, and the quit message is taken out
        // so the next row starts with a clean queue.
        DestroyWindow(dialog);
        DestroyWindow(mainWindow);
        apptest::TakeQuitMessage();
    }
}

TEST_F(LanguageWindows, CaptionsComeFromTheLanguageFile) {
    LoadLanguageFile(apptest::WriteLanguageFile(
        "English.lng",
        "Main|mnuFile=&File\r\nMain|mnuFileOpen=&Open...\r\nMain|mnuFileExit=E&xit\r\n"
        "Main|mnuFilePrev=&Previous photo\r\nMain|mnuFileNext=&Next photo\r\n"
        "Main|mnuFileReload=&Reload\r\nMain|mnuFileSave=&Save report as...\r\n"
        "Main|mnuFileSaveNoGps=Save copy without &location...\r\n"
        "Main|mnuFileSaveNoMeta=Save copy without &metadata...\r\n"
        "Main|mnuEdit=&Edit\r\nMain|mnuEditCopy=&Copy\r\nMain|mnuEditCopyAll=Copy &all\r\n"
        "Main|mnuEditSelectAll=&Select all\r\nMain|mnuExtras=&Tools\r\n"
        "Main|mnuExtrasSettings=&Settings...\r\nMain|mnuExtrasLanguage=Idiom\r\n"
        "Main|mnuHelp=&Help\r\nMain|mnuHelpInfo=&About...\r\nMain|cmdExit=Exit\r\n"
        "Settings|Title=Settings\r\nSettings|fraProgSet=Program\r\nSettings|chkStyleXP=Styles\r\n"
        "Public|cmdOk=OK\r\nPublic|cmdCancel=Cancel\r\n"));
    ASSERT_NE(OpenMain(), nullptr);
    const HMENU bar = GetMenu(window);
    const struct {
        int bar;
        // Position inside the menu; -1 means the caption of the menu in the bar itself. The
        // positions left out, such as 4 and 8 in the first menu, have no caption in this table.
        int item;
        const wchar_t* caption;
    } items[] = {
        {0, -1, L"&File"},       {0, 0, L"&Open..."},
        {0, 1, L"&Previous photo"}, {0, 2, L"&Next photo"},
        {0, 3, L"&Reload"},      {0, 5, L"&Save report as..."},
        {0, 6, L"Save copy without &location..."},
        {0, 7, L"Save copy without &metadata..."},
        {0, 9, L"E&xit"},        {1, -1, L"&Edit"},
        {1, 0, L"&Copy"},        {1, 1, L"Copy &all"},
        {1, 3, L"&Select all"},  {2, -1, L"&Tools"},
        {2, 0, L"&Settings..."}, {2, 2, L"Idiom / &Language"},
        {3, -1, L"&Help"},       {3, 0, L"&About..."},
    };
    for (const auto& item : items) {
        // Names the failing row by its two positions, for example "0/5" for the save entry.
        SCOPED_TRACE(testing::Message() << item.bar << "/" << item.item);
        EXPECT_EQ(item.item < 0 ? MenuCaption(bar, item.bar)
                                : MenuCaption(GetSubMenu(bar, item.bar), item.item),
                  item.caption);
    }
    EXPECT_EQ(apptest::WindowText(GetDlgItem(window, IDC_MAIN_CMDEXIT)), "Exit");
    // The file above has no line for the main window's title, and the title stays as it is.
    EXPECT_EQ(apptest::WindowText(window), "Fotoskop");
    // The first entry stands for the built-in texts and keeps its German name even with another
    // language loaded.
    EXPECT_EQ(MenuText(LanguageMenu(), 0), L"Deutsch (intern)");

    FrmOpt settings;
    const HWND dialog = settings.Create(window);
    const HWND frame = GetDlgItem(dialog, IDC_OPT_FRAPROGSET);
    EXPECT_EQ(apptest::WindowText(dialog), "Settings");
    EXPECT_EQ(apptest::WindowText(frame), "Program");
    EXPECT_EQ(
        apptest::WindowText(GetDlgItem(GetDlgItem(frame, IDC_OPT_PICPROGSET), IDC_OPT_CHKSTYLEXP)),
        "Styles");
    EXPECT_EQ(apptest::WindowText(GetDlgItem(dialog, IDC_OPT_CMDOK)), "OK");
    EXPECT_EQ(apptest::WindowText(GetDlgItem(dialog, IDC_OPT_CMDCANCEL)), "Cancel");
    DestroyWindow(dialog);
}

// The file's word is placed before the English one, which stays in the caption in all three rows:
// "Idioma" gives "Idioma / &Language". The value "$$" drops the first part altogether, while an
// empty value counts as missing and brings back the built-in "Sprache".
TEST_F(LanguageWindows, LanguageMenuCaptionKeepsTheEnglishWord) {
    const struct {
        const char* value;
        const wchar_t* caption;
    } cases[] = {
        {"Idioma", L"Idioma / &Language"},
        {"$$", L"&Language"},
        {"", L"Sprache / &Language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        LoadLanguageFile(apptest::WriteLanguageFile(
            "menu.lng", std::string("Main|mnuExtrasLanguage=") + c.value + "\r\n"));
        FrmMain fresh;
        const HWND mainWindow = fresh.Create(GetModuleHandleW(nullptr));
        EXPECT_EQ(MenuCaption(GetSubMenu(GetMenu(mainWindow), 2), 2), c.caption);
        DestroyWindow(mainWindow);
        apptest::TakeQuitMessage();
    }
}

// Adds a small catalogue to the fixture. The menu then holds the built-in texts at 0, A.lng at 1,
// b.lng at 2 and c.LNG at 3; the text file must not show up. The tests below pass these positions
// to Choose, so a new file that sorts among them shifts their numbers.
class LanguageItems : public LanguageWindows {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since it switches to the fresh directory the files are
        // written into.
        LanguageWindows::SetUp();
        apptest::WriteLanguageFile("b.lng",
                                   "Language|Language=Bravo\r\nMain|mnuFile=&File\r\n"
                                   "Main|cmdExit=Exit\r\nFontName=Arial\r\nFontSize=10\r\n");
        // This file gives neither its own name nor a button text nor a font, so the menu must fall
        // back to the file name and the window to its built-in values.
        apptest::WriteLanguageFile("A.lng", "Main|mnuFile=&Fichier\r\n");
        // Upper case in the extension and the key must not matter, and the blank after the equals
        // sign belongs to the value.
        apptest::WriteLanguageFile("c.LNG", "LANGUAGE|LANGUAGE= Charlie\r\n");
        apptest::WriteLanguageFile("notes.txt", "Language|Language=Notes\r\n");
    }
};

TEST_F(LanguageItems, ListsTheFilesInNameOrderWithTheirNames) {
    ASSERT_NE(OpenMain(), nullptr);
    const HMENU menu = LanguageMenu();
    ASSERT_EQ(GetMenuItemCount(menu), 4);
    // The order follows the file names and not the captions: sorted by caption, " Charlie" with
    // its leading blank would come before "A".
    const wchar_t* captions[] = {L"Deutsch (intern)", L"A", L"Bravo", L" Charlie"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MenuText(menu, i), captions[i]);
        EXPECT_EQ(GetMenuItemID(menu, i), static_cast<UINT>(IDM_LANGUAGE_FIRST + i));
    }
}

TEST_F(LanguageItems, ChecksTheRememberedLanguageAtStart) {
    const struct {
        // The stored form is the bare file name, or "Intern" for the built-in texts. An empty
        // value and a file that is gone both fall back to the first item, and "B.LNG" finds b.lng
        // because case is ignored.
        const char* remembered;
        std::vector<bool> marks;
    } cases[] = {
        {"", {true, false, false, false}},
        {"Intern", {true, false, false, false}},
        {"B.LNG", {false, false, true, false}},
        {"c.LNG", {false, false, false, true}},
        {"gone.lng", {true, false, false, false}},
        {"notes.txt", {false, false, false, false}},  // a file, but not in the catalogue
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        // The remembered language is read when the main window is created, so it is set before
        // that.
        AppSettings.Language = c.remembered;
        FrmMain fresh;
        // The handle goes into the fixture's member because CheckMarks looks up the menu through
        // it.
        window = fresh.Create(GetModuleHandleW(nullptr));
        EXPECT_EQ(CheckMarks(), c.marks);
        DestroyWindow(window);
        apptest::TakeQuitMessage();
    }
}

TEST_F(LanguageItems, ChoiceChecksStoresAndAppliesAtOnce) {
    ASSERT_NE(OpenMain(), nullptr);
    const HWND txtOut = GetDlgItem(window, IDC_MAIN_TXTOUT);
    const HWND cmdExit = GetDlgItem(window, IDC_MAIN_CMDEXIT);
    // No photo is opened, so this text is not a report that could be written again. It must come
    // through each language change untouched.
    SetWindowTextW(txtOut, L"Bericht");
    // The steps build on each other in one window. Choosing item 2 twice shows that a repeated
    // choice keeps the tick instead of toggling it. A.lng has no button text or font, so "Beenden"
    // and Tahoma 8 must return after b.lng, which proves that nothing of the former language stays
    // behind.
    const struct {
        int item;
        std::vector<bool> marks;
        const char* stored;
        const wchar_t* fileMenu;
        const char* button;
        ExpectedFont font;
    } steps[] = {
        {2, {false, false, true, false}, "b.lng", L"&File", "Exit", {"Arial", 10, 0}},
        {2, {false, false, true, false}, "b.lng", L"&File", "Exit", {"Arial", 10, 0}},
        {1, {false, true, false, false}, "A.lng", L"&Fichier", "Beenden", {"Tahoma", 8, 0}},
        {0, {true, false, false, false}, "Intern", L"&Datei", "Beenden", {"Tahoma", 8, 0}},
    };
    HFONT lastFont = nullptr;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.stored);
        Choose(step.item);
        EXPECT_EQ(CheckMarks(), step.marks);
        EXPECT_EQ(AppSettings.Language, step.stored);
        EXPECT_EQ(platform::ReadProfileValue(IniPath, "Settings", "Language", "none", 100),
                  step.stored);
        EXPECT_EQ(MenuCaption(GetMenu(window), 0), step.fileMenu);
        EXPECT_EQ(apptest::WindowText(cmdExit), step.button);
        ExpectFont(cmdExit, step.font);
        ExpectFont(txtOut, {"Courier New", 9, 0});
        EXPECT_EQ(apptest::WindowText(txtOut), "Bericht");
        // The font of the pass before is freed, not left behind.
        if (lastFont) {
            // GetObjectType returns 0 for a handle that is no longer a GDI object.
            EXPECT_EQ(GetObjectType(lastFont), 0u);
        }
        // Just the handle's value is kept for the next pass; the font belongs to the window and
        // must not be deleted here. As the second step chooses the same language again, the check
        // also requires a rebuilt font there.
        lastFont = reinterpret_cast<HFONT>(SendMessageW(cmdExit, WM_GETFONT, 0, 0));
    }
}

// The report shown is written again in the chosen language from what its run left: the file
// is not read again, so it may be gone. The hint of the empty window follows likewise.
TEST_F(LanguageItems, ChoiceWritesTheShownReportAgain) {
    // Sorts behind c.LNG and so becomes item 4. It translates the report's first line and the hint
    // alone, which leaves the rest of the report in German and makes the exact comparison below
    // possible.
    apptest::WriteLanguageFile("d.lng", "Main|OutFITitle=File information:\r\n"
                                        "Main|OutHint=Open a photo\r\n");
    ASSERT_NE(OpenMain(), nullptr);
    const HWND txtOut = GetDlgItem(window, IDC_MAIN_TXTOUT);
    Choose(4);
    EXPECT_EQ(apptest::WindowText(txtOut), "Open a photo");
    Choose(0);
    const std::string photo = AppDir + "photo.jpg";
    apptest::WriteSampleJpeg(photo);
    // Opens the photo directly, without the file dialog of the menu command, while the built-in
    // German texts are active.
    main.OpenFile(photo);
    const std::string german = apptest::WindowText(txtOut);
    ASSERT_TRUE(german.starts_with("Datei-Informationen:\r\n"));
    // The picture pane reads the photo for a moment before it can go.
    apptest::PumpUntil([&] { return !main.Preview().Decoding(); });
    std::filesystem::remove(fixture::FsPath(photo));
    Choose(4);
    const std::string english = apptest::WindowText(txtOut);
    // Only the title line may differ. The first line break in the German report comes after the 20
    // characters of "Datei-Informationen:", so substr keeps that break and everything behind it,
    // and the English title is put in front.
    EXPECT_EQ(english, "File information:" + german.substr(german.find("\r\n")));
    Choose(0);
    // Switching back must give the same text to the letter, although the photo has been deleted.
    EXPECT_EQ(apptest::WindowText(txtOut), german);
}

TEST_F(LanguageWindows, ShippedPolishShowsItsOwnLetters) {
    const char* source = std::getenv("FOTOSKOP_SOURCE_DIR");
    // The folder of the source tree comes from the environment. Without the variable this test
    // fails; it is not skipped.
    ASSERT_NE(source, nullptr);
    // CopyFileW does not create folders, so a first file is written through the helper to have the
    // language folder in place. Its .txt extension keeps it out of the menu.
    apptest::WriteLanguageFile("placeholder.txt", "");
    for (const char* name : {"English.lng", "English.gif", "Polski.lng", "Polski.gif"}) {
        const std::string from = std::string(source) + "\\Language\\" + name;
        // The name is appended directly, so LanguageFolder has to end with a separator.
        ASSERT_TRUE(CopyFileW(platform::Utf8ToWide(from).c_str(),
                              platform::Utf8ToWide(LanguageFolder() + name).c_str(), FALSE));
    }
    ASSERT_NE(OpenMain(), nullptr);
    // The built-in entry and the two .lng files make three; the pictures beside them are not
    // listed.
    ASSERT_EQ(GetMenuItemCount(LanguageMenu()), 3);
    EXPECT_EQ(MenuText(LanguageMenu(), 1), L"English");
    EXPECT_EQ(MenuText(LanguageMenu(), 2), L"Polski");
    Choose(2);
    // The expected letters are written as escapes, so they do not depend on the encoding this
    // source is saved in.
    EXPECT_EQ(MenuCaption(GetMenu(window), 2), L"&Narz\u0119dzia");
    EXPECT_EQ(MenuCaption(GetSubMenu(GetMenu(window), 2), 2), L"J\u0119zyk / &Language");
    const HWND cmdExit = GetDlgItem(window, IDC_MAIN_CMDEXIT);
    EXPECT_EQ(apptest::WindowText(cmdExit), "Zako\u0144cz");
    // 238 is the Windows character set for Eastern European text, which covers the Polish letters.
    ExpectFont(cmdExit, {"Tahoma", 8, 238});

    // The dialog is created after the choice, so its language panel must describe the chosen file,
    // with the author's name and the flag.
    FrmInfo about;
    const HWND dialog = about.Create(window);
    ASSERT_NE(dialog, nullptr);
    const HWND panel = GetDlgItem(GetDlgItem(dialog, IDC_INFO_FRALANGUAGE), IDC_INFO_PICPROGSET);
    EXPECT_EQ(apptest::WindowText(GetDlgItem(panel, IDC_INFO_LBLLANGAUTHORNAME)),
              "Zofia \u0141\u0119kawska");
    RECT flag{};
    // A client rectangle starts at 0, 0, so right and bottom are the width and height of the
    // flag's control.
    GetClientRect(GetDlgItem(panel, IDC_INFO_PICFLAG), &flag);
    EXPECT_EQ(flag.right, 17);
    EXPECT_EQ(flag.bottom, 11);
    DestroyWindow(dialog);
}

}  // namespace

/*
 * Tests the info dialog on real windows, then the built-in flag picture, the main window's Info
 * command and the program icon. The fixture replaces the dialog's shell call and message box by
 * recorders; a test loads a language, opens the dialog, clicks or measures its controls and
 * compares what was shown or recorded. The language table is shared by the whole process, so the
 * fixture resets it before and after a test, and tests fill it before opening the dialog.
 */
#include "app/windows/frm_info.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_ids.h"
#include "app/windows/builtin_flag.h"
#include "app/windows/frm_main.h"
#include "common/version.h"
#include "language/lang_table.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
// Background for the drawing tests: a pixel that is still magenta afterwards was not painted.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Finds a control directly in the dialog or in the panel inside the language frame. GetDlgItem
// looks at direct children alone, hence the walk from dialog to frame to panel. An id found in
// neither place gives null.
HWND Item(HWND dialog, int id) {
    if (const HWND control = GetDlgItem(dialog, id)) return control;
    const HWND panel = GetDlgItem(GetDlgItem(dialog, IDC_INFO_FRALANGUAGE), IDC_INFO_PICPROGSET);
    return GetDlgItem(panel, id);
}

std::string Text(HWND dialog, int id) {
    return apptest::WindowText(Item(dialog, id));
}

// Gives a control's rectangle in the client coordinates of its direct parent, which for a nested
// control is the panel and not the dialog. Compare two results only when both controls share a
// parent.
RECT PlaceInParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Asks the dialog's tooltip window for the text it holds for one control. Tooltip windows are
// top-level, so the search goes through all of them and picks the one the dialog owns. "no
// tooltips" means there is none; an empty result means the control has no text there.
std::string Tooltip(HWND dialog, int id) {
    const HWND tooltips = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr);
    for (HWND candidate = tooltips; candidate;
         candidate = FindWindowExW(nullptr, candidate, L"tooltips_class32", nullptr)) {
        if (GetWindow(candidate, GW_OWNER) != dialog) continue;
        wchar_t text[256] = {};
        TOOLINFOW tool{};
        // This size leaves out the structure's last member, so common controls before version 6
        // accept it too.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = dialog;
        // A tool is identified by its window together with its id, which here is the control's own
        // handle.
        tool.uId = reinterpret_cast<UINT_PTR>(Item(dialog, id));
        tool.lpszText = text;
        SendMessageW(candidate, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        return platform::WideToUtf8(text);
    }
    return "no tooltips";
}

struct Box {
    std::string text;
    std::string title;
    bool operator==(const Box&) const = default;
};

class AboutDialog : public ::testing::Test {
protected:
    void SetUp() override {
        folder = apptest::UseFreshAppDir("about-dialog");
        apptest::ResetLanguage();
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner, nullptr);
    }
    void TearDown() override {
        // The dialog goes first: destroying an owner also destroys the windows it owns, which
        // would take the window from a living FrmInfo.
        dialog.reset();
        DestroyWindow(owner);
        apptest::ResetLanguage();
    }

    // A fresh dialog whose shell and message box only record what they are given.
    HWND Open() {
        if (dialog && IsWindow(dialog->Window())) DestroyWindow(dialog->Window());
        dialog = std::make_unique<FrmInfo>();
        // The recorders read the dialog member when they run, so they compare with the window open
        // at that moment. They are set before Create, so no click reaches the real shell or a box
        // that waits for a user.
        dialog->shellOpen = [this](HWND from, const std::string& target, const std::string& in) {
            EXPECT_EQ(from, dialog->Window());
            EXPECT_EQ(in, folder);
            targets.push_back(target);
            return shellOpens;
        };
        dialog->errorBox = [this](HWND from, const std::string& text, const std::string& title) {
            EXPECT_EQ(from, dialog->Window());
            boxes.push_back({text, title});
        };
        const HWND window = dialog->Create(owner);
        // An ASSERT works just in functions returning void, so the failure is recorded and the
        // null handle passed on.
        EXPECT_NE(window, nullptr);
        return window;
    }
    void UseLanguage(const std::string& lines) {
        LoadLanguageFile(apptest::WriteLanguageFile("test.lng", lines));
    }

    std::string folder;
    HWND owner = nullptr;
    std::unique_ptr<FrmInfo> dialog;
    std::vector<std::string> targets;
    std::vector<Box> boxes;
    bool shellOpens = true;
};

// With no language loaded the texts are the built-in German ones, and the translator's links are
// the maker's: both web labels expect the same address, and so do both mail labels.
TEST_F(AboutDialog, ShowsTheBuiltInTextsAndTheVersionResource) {
    const HWND window = Open();
    EXPECT_EQ(apptest::WindowText(window), "Info \u00FCber Fotoskop");
    const struct {
        int id;
        std::string text;
    } texts[] = {
        {IDC_INFO_LBLTITLE, "Fotoskop"},
        {IDC_INFO_LBLDESCR, FOTOSKOP_FILE_DESCRIPTION},
        {IDC_INFO_LBLVERSION, "Version 1.1.0"},
        {IDC_INFO_LBLCOPYRIGHT, FOTOSKOP_LEGAL_COPYRIGHT},
        {IDC_INFO_LBLRIGHTS, "Alle Rechte vorbehalten."},
        {IDC_INFO_LBLWWW, "Webseite:"},
        {IDC_INFO_LBLWEBSITE, FOTOSKOP_MAKER_WEB},
        {IDC_INFO_LBLEMAIL, "E-Mail:"},
        {IDC_INFO_LBLMAIL, FOTOSKOP_MAKER_EMAIL},
        {IDC_INFO_FRALANGUAGE, "Sprache"},
        {IDC_INFO_LBLLANGUAGE, "Deutsch (intern)"},
        {IDC_INFO_LBLLANGAUTHOR, "Autor:"},
        {IDC_INFO_LBLLANGAUTHORNAME, "Kranich"},
        {IDC_INFO_LBLLANGWWW, "Webseite:"},
        {IDC_INFO_LBLLANGWEBSITE, FOTOSKOP_MAKER_WEB},
        {IDC_INFO_LBLLANGEMAIL, "E-Mail:"},
        {IDC_INFO_LBLLANGMAIL, FOTOSKOP_MAKER_EMAIL},
        {IDC_INFO_CMDOK, "OK"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.id);
        EXPECT_EQ(Text(window, t.id), t.text);
    }
    EXPECT_EQ(Tooltip(window, IDC_INFO_LBLWEBSITE), "Homepage des Autors besuchen");
    EXPECT_EQ(Tooltip(window, IDC_INFO_LBLMAIL), "E-Mail an den Autor senden");
    EXPECT_EQ(Tooltip(window, IDC_INFO_LBLLANGWEBSITE), "Homepage des \u00DCbersetzers besuchen");
    EXPECT_EQ(Tooltip(window, IDC_INFO_LBLLANGMAIL), "E-Mail an den \u00DCbersetzer schreiben");

    // The button sits 6 pixels inside the lower right corner.
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 412);
    EXPECT_EQ(client.bottom, 265);
    const RECT ok = PlaceInParent(Item(window, IDC_INFO_CMDOK));
    EXPECT_EQ(ok.left, 315);
    EXPECT_EQ(ok.top, 234);
    EXPECT_EQ(ok.right, client.right - 6);
    EXPECT_EQ(ok.bottom, client.bottom - 6);
    RECT outer{};
    GetWindowRect(window, &outer);
    // Screen and window are halved separately, and the rounding shows: on a screen 1920 pixels
    // wide a window of 419 goes to 960 - 209 = 751, while half of the difference, 1501 / 2, would
    // be 750.
    EXPECT_EQ(outer.left, GetSystemMetrics(SM_CXSCREEN) / 2 - (outer.right - outer.left) / 2);
    EXPECT_EQ(outer.top, GetSystemMetrics(SM_CYSCREEN) / 2 - (outer.bottom - outer.top) / 2);
    const RECT author = PlaceInParent(Item(window, IDC_INFO_LBLLANGAUTHORNAME));
    EXPECT_EQ(author.left, 99);
    EXPECT_EQ(author.top, 21);
}

// Texts from the file replace the built-in ones key by key. It gives a tooltip for the
// translator's mail but none for the maker's, which therefore stays German.
TEST_F(AboutDialog, ShowsTheLanguageFileWithItsFont) {
    UseLanguage(
        "FontName=Arial\r\nFontSize=10\r\nCharset=238\r\n"
        "Info|TitleAbout=About\r\nInfo|Description=Shows EXIF data\r\n"
        "Info|lblVersion=Release\r\nInfo|fraLanguage=Language\r\n"
        "Language|Language=Polski\r\nLanguage|Author=Anna Nowak\r\n"
        "Language|AuthorWWW=www.example.pl\r\nLanguage|AuthorEMail=anna@example.pl\r\n"
        "Info|ttMailTranslator=Write to the translator\r\nPublic|cmdOk=OK\r\n");
    const HWND window = Open();
    EXPECT_EQ(apptest::WindowText(window), "About Fotoskop");
    EXPECT_EQ(Text(window, IDC_INFO_LBLDESCR), "Shows EXIF data");
    EXPECT_EQ(Text(window, IDC_INFO_LBLVERSION), "Release");
    EXPECT_EQ(Text(window, IDC_INFO_FRALANGUAGE), "Language");
    EXPECT_EQ(Text(window, IDC_INFO_LBLLANGUAGE), "Polski");
    EXPECT_EQ(Text(window, IDC_INFO_LBLLANGAUTHORNAME), "Anna Nowak");
    EXPECT_EQ(Text(window, IDC_INFO_LBLLANGWEBSITE), "www.example.pl");
    EXPECT_EQ(Text(window, IDC_INFO_LBLLANGMAIL), "anna@example.pl");
    EXPECT_EQ(Text(window, IDC_INFO_LBLWEBSITE), FOTOSKOP_MAKER_WEB);
    EXPECT_EQ(Text(window, IDC_INFO_CMDOK), "OK");
    EXPECT_EQ(Tooltip(window, IDC_INFO_LBLLANGMAIL), "Write to the translator");
    EXPECT_EQ(Tooltip(window, IDC_INFO_LBLMAIL), "E-Mail an den Autor senden");

    // Face, size and set follow the language; bold and underline stay.
    const struct {
        int id;
        LONG weight;
        BYTE underline;
    } fonts[] = {
        {IDC_INFO_LBLTITLE, FW_BOLD, FALSE},        {IDC_INFO_LBLDESCR, FW_NORMAL, FALSE},
        {IDC_INFO_LBLWEBSITE, FW_NORMAL, TRUE},     {IDC_INFO_LBLLANGMAIL, FW_NORMAL, TRUE},
        {IDC_INFO_LBLLANGAUTHOR, FW_NORMAL, FALSE}, {IDC_INFO_CMDOK, FW_NORMAL, FALSE},
    };
    const HDC screen = GetDC(nullptr);
    // Points to pixels: 10 points at 96 dpi are 10 * 96 / 72 = 13.3, rounded to 13. The minus sign
    // makes it the height of the characters, not of the cell.
    const LONG height = -MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.id);
        const LOGFONTW font = apptest::FontOf(Item(window, f.id));
        EXPECT_EQ(platform::WideToUtf8(font.lfFaceName), "Arial");
        EXPECT_EQ(font.lfHeight, height);
        EXPECT_EQ(font.lfCharSet, 238);
        EXPECT_EQ(font.lfWeight, f.weight);
        EXPECT_EQ(font.lfUnderline, f.underline);
    }
}

// Checks the four links against one plain label, the rights notice, which must get neither the
// link colour nor the hand.
TEST_F(AboutDialog, LinksLookLikeLinks) {
    // The translator's address is set to the maker's, so both web labels hold the same text and
    // their widths can be compared below.
    UseLanguage("Language|AuthorWWW=" FOTOSKOP_MAKER_WEB "\r\n");
    const HWND window = Open();
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const int id : {IDC_INFO_LBLWEBSITE, IDC_INFO_LBLMAIL, IDC_INFO_LBLLANGWEBSITE,
                         IDC_INFO_LBLLANGMAIL, IDC_INFO_LBLRIGHTS}) {
        SCOPED_TRACE(id);
        const HWND label = Item(window, id);
        const bool link = id != IDC_INFO_LBLRIGHTS;
        SetTextColor(dc, kBlack);
        // A static control asks its parent for colours with this message; sending it by hand lets
        // the test read the answer from its own device context.
        SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(label));
        EXPECT_EQ(GetTextColor(dc) == RGB(0, 68, 221), link);
        // Starts from the arrow, so a hand found afterwards was set in answer to WM_SETCURSOR.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SendMessageW(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor() == LoadCursorW(nullptr, IDC_HAND), link);
    }
    DeleteDC(dc);
    // The width follows the text: the same text in the same font, laid out 103 and 3 pixels wide.
    const RECT maker = PlaceInParent(Item(window, IDC_INFO_LBLWEBSITE));
    const RECT translator = PlaceInParent(Item(window, IDC_INFO_LBLLANGWEBSITE));
    EXPECT_EQ(maker.right - maker.left, translator.right - translator.left);
    EXPECT_GT(translator.right - translator.left, 3);
    EXPECT_EQ(maker.left, 99);
}

TEST_F(AboutDialog, LinksOpenSafeTargetsOrShowTheFailureBox) {
    const std::string subject = "?subject=Fotoskop " FOTOSKOP_VERSION_TEXT;
    const Box webBox{"Ihr Standard-Webbrowser konnte nicht ge\u00F6ffnet werden!",
                     "Keinen Standard-Webbrowser gefunden"};
    const Box mailBox{"Ihr Standard-Mailprogramm konnte nicht ge\u00F6ffnet werden!",
                      "Keinen Standard-Mailprogramm gefunden"};
    const struct {
        const char* name;
        std::string languageLines;
        int id;
        bool shellOpens;
        std::vector<std::string> targets;
        std::vector<Box> boxes;
    } cases[] = {
        {"maker's web", "", IDC_INFO_LBLWEBSITE, true, {FOTOSKOP_MAKER_WEB}, {}},
        {"maker's mail",
         "",
         IDC_INFO_LBLMAIL,
         true,
         {"mailto:" FOTOSKOP_MAKER_EMAIL + subject},
         {}},
        {"maker's web as default", "", IDC_INFO_LBLLANGWEBSITE, true, {FOTOSKOP_MAKER_WEB}, {}},
        {"maker's mail as default",
         "",
         IDC_INFO_LBLLANGMAIL,
         true,
         {"mailto:" FOTOSKOP_MAKER_EMAIL + subject},
         {}},
        {"translator's www address",
         "Language|AuthorWWW=www.example.pl\r\n",
         IDC_INFO_LBLLANGWEBSITE,
         true,
         {"http://www.example.pl"},
         {}},
        {"translator's mail",
         "Language|AuthorEMail=anna@example.pl\r\n",
         IDC_INFO_LBLLANGMAIL,
         true,
         {"mailto:anna@example.pl" + subject},
         {}},
        {"no browser", "", IDC_INFO_LBLWEBSITE, false, {FOTOSKOP_MAKER_WEB}, {webBox}},
        {"no mail program, translated box",
         "Info|msgNoStdMailText=No mail program\r\nInfo|msgNoStdMailTitle=No mail\r\n",
         IDC_INFO_LBLMAIL,
         false,
         {"mailto:" FOTOSKOP_MAKER_EMAIL + subject},
         {{"No mail program", "No mail"}}},
        {"a program as web link",
         "Language|AuthorWWW=C:\\Windows\\System32\\calc.exe\r\n",
         IDC_INFO_LBLLANGWEBSITE,
         true,
         {},
         {webBox}},
        {"a file address as web link",
         "Language|AuthorWWW=file:///C:/Windows/notepad.exe\r\n",
         IDC_INFO_LBLLANGWEBSITE,
         true,
         {},
         {webBox}},
        {"mail with an attachment",
         "Language|AuthorEMail=a@example.pl?attach=C:\\x.txt\r\n",
         IDC_INFO_LBLLANGMAIL,
         true,
         {},
         {mailBox}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines of the case before would otherwise still apply in cases without lines of their
        // own.
        LangTable.clear();
        if (!c.languageLines.empty()) UseLanguage(c.languageLines);
        targets.clear();
        boxes.clear();
        shellOpens = c.shellOpens;
        const HWND window = Open();
        const HWND label = Item(window, c.id);
        // What a clicked static control sends to its parent. That may be the inner panel, from
        // where the click still has to reach the dialog's code.
        SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(c.id, STN_CLICKED),
                     reinterpret_cast<LPARAM>(label));
        EXPECT_EQ(targets, c.targets);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_TRUE(IsWindow(window));
    }
}

// Checks which picture the flag control takes: the file the language names; when it names none,
// Intern.gif; without that file, the built-in flags. A named flag that is missing or lies outside
// the Language folder leads to the built-in ones, not to Intern.gif. A file that is no picture
// leaves an area of the built-in size in the button colour.
TEST_F(AboutDialog, FlagComesFromTheLanguageFolderOrIsBuiltIn) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // below AppDir
        std::string languageLines;
        SIZE size;
        COLORREF centre;  // the colour in the middle of the flag
    } cases[] = {
        {"no flag file", {}, "", {55, 11}, RGB(221, 0, 0)},
        {"Intern.gif in the folder",
         {{"Language\\Intern.gif", apptest::SolidGif(20, 10, kBlue)}},
         "",
         {20, 10},
         kBlue},
        {"the language's flag",
         {{"Language\\Intern.gif", apptest::SolidGif(20, 10, kBlue)},
          {"Language\\flags\\pl.gif", apptest::SolidGif(30, 12, kGreen)}},
         "Language|LanguageFlag=flags\\pl.gif\r\n",
         {30, 12},
         kGreen},
        {"named flag missing",
         {{"Language\\Intern.gif", apptest::SolidGif(20, 10, kBlue)}},
         "Language|LanguageFlag=gone.gif\r\n",
         {55, 11},
         RGB(221, 0, 0)},
        {"flag outside the folder",
         {{"outside.gif", apptest::SolidGif(30, 12, kGreen)}},
         "Language|LanguageFlag=..\\outside.gif\r\n",
         {55, 11},
         RGB(221, 0, 0)},
        {"flag by a full path",
         {{"outside.gif", apptest::SolidGif(30, 12, kGreen)}},
         "Language|LanguageFlag=" + folder + "outside.gif\r\n",
         {55, 11},
         RGB(221, 0, 0)},
        {"no picture",
         {{"Language\\Intern.gif", "not a picture"}},
         "",
         {55, 11},
         GetSysColor(COLOR_BTNFACE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LangTable.clear();
        apptest::WriteLanguageFile("test.lng", "");
        for (const auto& [name, bytes] : c.files) {
            // Makes the last level alone, so the Language folder must exist by then. For a second
            // file the call fails harmlessly, as the folder is there.
            CreateDirectoryW(platform::Utf8ToWide(folder + "Language\\flags").c_str(), nullptr);
            fixture::WriteFile(folder + name, bytes);
        }
        if (!c.languageLines.empty()) UseLanguage(c.languageLines);
        const HWND window = Open();
        const HWND flag = Item(window, IDC_INFO_PICFLAG);
        const RECT place = PlaceInParent(flag);
        const RECT language = PlaceInParent(Item(window, IDC_INFO_LBLLANGUAGE));
        EXPECT_EQ(place.right - place.left, c.size.cx);
        EXPECT_EQ(place.bottom - place.top, c.size.cy);
        // The right edge is fixed, so the left one moves with the picture: 61 pixels before the
        // language name for a width of 55, 26 for a width of 20.
        EXPECT_EQ(place.right, language.left - 6);
        EXPECT_EQ(place.top, 4);
        const std::vector<COLORREF> pixels = apptest::DrawnPixels(
            c.size, kMagenta, [&](HDC dc) { apptest::DrawOwnerDrawn(flag, c.size, dc); });
        // Pixels lie row by row. For 55 x 11 the middle is 5 * 55 + 27 = 302, the point 27,5, in
        // the red stripe of the second built-in flag.
        EXPECT_EQ(pixels[static_cast<std::size_t>(c.size.cy / 2 * c.size.cx + c.size.cx / 2)],
                  c.centre);
        for (const auto& [name, bytes] : c.files)
            DeleteFileW(platform::Utf8ToWide(folder + name).c_str());
    }
}

// The picture is three black-framed flags, 17 pixels wide, with two free columns between
// neighbours: 3 * 17 + 2 * 2 = 55. They start at x = 0, 19 and 38. The points take the stripes at
// y = 2, 5 and 8, and in the third flag the white cross and the red around it. The free columns
// must keep the background.
TEST(BuiltInFlag, DrawsThreeFramedFlagsWithFreeColumns) {
    const COLORREF austrianRed = RGB(237, 41, 57);
    const COLORREF swissRed = RGB(218, 41, 28);
    const struct {
        int x;
        int y;
        COLORREF color;
    } points[] = {
        {0, 0, kBlack},          {16, 10, kBlack},          {8, 0, kBlack},    {8, 2, austrianRed},
        {8, 5, kWhite},          {8, 8, austrianRed},       {17, 5, kMagenta}, {18, 5, kMagenta},
        {36, 0, kMagenta},       {37, 10, kMagenta},        {19, 5, kBlack},   {27, 2, kBlack},
        {27, 5, RGB(221, 0, 0)}, {27, 8, RGB(255, 206, 0)}, {35, 10, kBlack},  {38, 5, kBlack},
        {54, 0, kBlack},         {40, 2, swissRed},         {46, 5, kWhite},   {46, 2, kWhite},
        {43, 5, kWhite},         {40, 5, swissRed},         {46, 9, swissRed},
    };
    // One pixel of border surrounds the flag, so drawing beyond its edge can show. Rows are thus
    // 57 pixels long, and the flag's point 0,0 is at index 1 * 57 + 1 = 58.
    const std::vector<COLORREF> pixels =
        apptest::DrawnPixels({kBuiltInFlagWidth + 2, kBuiltInFlagHeight + 2}, kMagenta,
                             [](HDC dc) { DrawBuiltInFlag(dc, 1, 1); });
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(pixels[static_cast<std::size_t>((p.y + 1) * (kBuiltInFlagWidth + 2) + p.x + 1)],
                  p.color);
    }
    // Nothing outside the 55 x 11 pixels.
    EXPECT_EQ(pixels[0], kMagenta);
    EXPECT_EQ(pixels.back(), kMagenta);
}

// The Info command shows the dialog modally, in the language active at that moment.
HWND g_mainWindow = nullptr;
// A timer callback gets no pointer from the test, so window and titles are passed through these
// variables.
std::vector<std::string> g_titles;

// Stands in for the user. The test waits in SendMessageW while the dialog is open, and the
// dialog's message loop calls this function, which notes the title and presses OK so that the test
// can go on.
void CALLBACK CloseInfoDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND dialog = FindWindowW(L"FotoskopInfo", nullptr);
    // Modal means here that the main window owns the dialog and is disabled; otherwise no title is
    // noted and the test fails.
    if (dialog && GetWindow(dialog, GW_OWNER) == g_mainWindow && !IsWindowEnabled(g_mainWindow))
        g_titles.push_back(apptest::WindowText(dialog));
    if (dialog) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_INFO_CMDOK, BN_CLICKED), 0);
}

TEST(InfoCommand, ShowsTheDialogModallyInTheActiveLanguage) {
    apptest::UseFreshAppDir("info-command");
    apptest::ResetLanguage();
    FrmMain main;
    g_mainWindow = main.Create(GetModuleHandleW(nullptr));
    ASSERT_NE(g_mainWindow, nullptr);
    LoadLanguageFile(apptest::WriteLanguageFile("en.lng", "Info|TitleAbout=About\r\n"));
    // Must be set before the command, which does not return until the dialog is closed.
    SetTimer(nullptr, 0, 10, CloseInfoDialog);
    SendMessageW(g_mainWindow, WM_COMMAND, MAKEWPARAM(IDM_HELP_INFO, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(g_mainWindow));
    EXPECT_EQ(FindWindowW(L"FotoskopInfo", nullptr), nullptr);
    EXPECT_EQ(g_titles, std::vector<std::string>{"About Fotoskop"});
    DestroyWindow(g_mainWindow);
    // Destroying the main window leaves a quit message, which would end a later message loop of
    // this thread.
    apptest::TakeQuitMessage();
    apptest::ResetLanguage();
}

}  // namespace

namespace {

// The icon has an image drawn for each size the system asks for, up to the large icons of
// current Windows.
TEST(ProgramIcon, HasImagesOf16To256Pixels) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDI_FOTOSKOP), RT_GROUP_ICON);
    ASSERT_NE(found, nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(directory, nullptr);
    // A group icon: reserved, type and count words, then 14 bytes per image, width first.
    const int count = directory[4] | directory[5] << 8;
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        // The first entry starts at byte 6, the second at 20. The width is a single byte, which
        // cannot hold 256, so 0 stands for it.
        const int width = directory[6 + 14 * i];
        widths.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(widths, (std::vector<int>{16, 32, 48, 256}));
}

}  // namespace

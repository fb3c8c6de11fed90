/*
 * Tests the main window by driving a real FrmMain with messages: menu commands, dropped files,
 * shortcuts, size changes and closing. The fixture creates the window in a fresh program folder
 * and records error messages; tests then read the report box, the title, the clipboard or the
 * screen. Expected reports come from RunReport on the same file, so these tests check that the
 * window shows the right report, not what a report says. Destroying a main window leaves a quit
 * message in the thread, which has to be taken out before the next test.
 */
#include "app/windows/frm_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "report/report_run.h"
#include "support/exif_builder.h"
#include "window_test_support.h"

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder = apptest::UseFreshAppDir("main-window");
        // Set before Create: a real message box would wait for a user and stop the test run.
        main.errorBox = [this](HWND, const std::string& text, const std::string&) {
            messages.push_back(text);
        };
        window = main.Create(GetModuleHandleW(nullptr));
        ASSERT_NE(window, nullptr);
        txtOut = GetDlgItem(window, IDC_MAIN_TXTOUT);
        cmdExit = GetDlgItem(window, IDC_MAIN_CMDEXIT);
    }
    void TearDown() override {
        // The window may be gone already if a test closed it; the quit message is taken in either
        // case.
        if (IsWindow(window)) DestroyWindow(window);
        apptest::TakeQuitMessage();
    }

    // Sent, not posted, so the command has been carried out when this returns and its result can
    // be read at once.
    void Command(int id) { SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    std::string Report() { return apptest::WindowText(txtOut); }
    std::string Sample(const std::string& name) {
        const std::string path = folder + name;
        apptest::WriteSampleJpeg(path);
        return path;
    }

    std::string folder;
    std::vector<std::string> messages;
    FrmMain main;
    HWND window = nullptr;
    HWND txtOut = nullptr;
    HWND cmdExit = nullptr;
};

RECT ChildRect(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Reads by position, because menu titles and submenus have no command id to go by. Separators
// count as positions and give an empty text.
std::wstring MenuText(HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

TEST_F(MainWindow, ShowsTitleMenusAndButtonInGerman) {
    EXPECT_EQ(apptest::WindowText(window), "Fotoskop");
    EXPECT_EQ(apptest::WindowText(cmdExit), "Beenden");
    const HMENU bar = GetMenu(window);
    struct Item {
        int bar;
        int item;
        const wchar_t* caption;
        const wchar_t* shortcutEnd;  // the item's text ends in this key, after a "+" or a tab
    };
    // Item -1 is the menu's title in the bar. For shortcuts with Ctrl just the end is compared, as
    // in "+O", which leaves the name of the key before the plus open. A null shortcut means that
    // the text must have no tab at all.
    const Item items[] = {
        {0, -1, L"&Datei", nullptr},           {0, 0, L"&\u00D6ffnen...", L"+O"},
        {0, 1, L"&Vorheriges Bild", L"Alt+Left"}, {0, 2, L"&N\u00E4" "chstes Bild", L"Alt+Right"},
        {0, 3, L"Neu &laden", L"\tF5"},        {0, 5, L"Bericht &speichern unter...", L"+S"},
        {0, 6, L"Kopie ohne S&tandort speichern...", L"+Shift+S"},
        {0, 7, L"Kopie ohne &Metadaten speichern...", nullptr},
        {0, 9, L"B&eenden", nullptr},          {1, -1, L"B&earbeiten", nullptr},
        {1, 0, L"&Kopieren", L"+C"},           {1, 1, L"Alles k&opieren", L"+K"},
        {1, 3, L"&Alles markieren", L"+A"},    {2, -1, L"E&xtras", nullptr},
        {2, 0, L"&Einstellungen...", nullptr}, {2, 2, L"Sprache / &Language", nullptr},
        {3, -1, L"&Hilfe", nullptr},           {3, 0, L"&Info...", nullptr},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(testing::Message() << item.bar << "/" << item.item);
        const std::wstring text = item.item < 0 ? MenuText(bar, item.bar)
                                                : MenuText(GetSubMenu(bar, item.bar), item.item);
        // A tab separates caption and shortcut. Without one, find gives npos and substr the whole
        // text.
        const std::wstring caption = text.substr(0, text.find(L'\t'));
        EXPECT_EQ(caption, item.caption);
        if (item.shortcutEnd) {
            ASSERT_NE(text.find(L'\t'), std::wstring::npos);
            EXPECT_TRUE(text.ends_with(item.shortcutEnd)) << text;
        } else {
            EXPECT_EQ(text.find(L'\t'), std::wstring::npos);
        }
    }
    const HMENU languages = GetSubMenu(GetSubMenu(bar, 2), 2);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(GetMenuItemCount(languages), 1);
    EXPECT_EQ(MenuText(languages, 0), L"Deutsch (intern)");
}

// Alt and a letter reach one item of a menu only when no other item of it has that letter.
TEST_F(MainWindow, EveryMenuGivesEachItemItsOwnAccessKey) {
    const HMENU bar = GetMenu(window);
    for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
        const HMENU items = GetSubMenu(bar, menu);
        std::vector<wchar_t> keys;
        for (int item = 0; item < GetMenuItemCount(items); ++item) {
            const std::wstring text = MenuText(items, item);
            const std::size_t amp = text.find(L'&');
            if (amp == std::wstring::npos || amp + 1 >= text.size()) continue;
            // Letters count without regard to case, as they do with Alt. In the File menu the
            // items after the first give v, n, l, s, t, m and e. The list starts empty for each
            // menu, so two menus may use the same letter.
            const wchar_t key = static_cast<wchar_t>(towlower(text[amp + 1]));
            SCOPED_TRACE(testing::Message() << menu << "/" << item);
            EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0);
            keys.push_back(key);
        }
    }
}

// The empty first window tells how to open a photo; the first report takes its place.
TEST_F(MainWindow, TheEmptyWindowShowsAHint) {
    // The literal is split because a hex escape takes in all hex digits that follow: the two f of
    // the word would otherwise become part of \xB6.
    EXPECT_EQ(Report(), "Foto \xC3\xB6" "ffnen (Strg+O) oder hierher ziehen");
    const std::string jpeg = Sample("first.jpg");
    main.OpenFile(jpeg);
    EXPECT_EQ(Report(), RunReport(jpeg).text);
}

TEST_F(MainWindow, IsCentredOnTheScreen) {
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, 574);
    EXPECT_EQ(outer.bottom - outer.top, 388);
    // Half the window is 287 x 194, so on a screen of 1920 x 1080 the corner lies at 960 - 287 =
    // 673 and 540 - 194 = 346.
    EXPECT_EQ(outer.left, GetSystemMetrics(SM_CXSCREEN) / 2 - 574 / 2);
    EXPECT_EQ(outer.top, GetSystemMetrics(SM_CYSCREEN) / 2 - 388 / 2);
}

// A second copy of the program opens a title bar's height down and to the right of each copy
// shown at its place, not on top of it; a hidden window is no copy to step away from.
TEST_F(MainWindow, ASecondCopyOpensOffsetFromTheFirst) {
    RECT first{};
    GetWindowRect(window, &first);
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    std::vector<std::unique_ptr<FrmMain>> copies;
    // In round 0 nothing is visible, so the copy opens at the first window's place. Round 1 shows
    // the fixture's window and expects one step; round 2 also shows the copy made in round 1 and
    // expects two. The copy of round 0 stays hidden and must not count.
    for (int shown = 0; shown < 3; ++shown) {
        SCOPED_TRACE(shown);
        if (shown > 0) ShowWindow(shown == 1 ? window : copies.back()->Window(), SW_SHOWNOACTIVATE);
        copies.push_back(std::make_unique<FrmMain>());
        const HWND copy = copies.back()->Create(GetModuleHandleW(nullptr));
        ASSERT_NE(copy, nullptr);
        RECT place{};
        GetWindowRect(copy, &place);
        EXPECT_EQ(place.left, first.left + shown * step);
        EXPECT_EQ(place.top, first.top + shown * step);
    }
    for (const auto& copy : copies) {
        DestroyWindow(copy->Window());
        apptest::TakeQuitMessage();
    }
}

TEST_F(MainWindow, LayoutFollowsTheSize) {
    // The layout of the report box alone; the picture pane's is tested with the preview.
    main.Preview().SetShown(false);
    const HWND line = GetDlgItem(window, IDC_MAIN_LINEMENU);
    RECT lastBox{};
    // The large size comes first, so lastBox holds a real layout before the small sizes may need
    // it.
    for (const SIZE size : {SIZE{900, 700}, SIZE{574, 388}, SIZE{300, 200}, SIZE{120, 80}}) {
        SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        RECT client{};
        // Frame, menu and the system's smallest window size decide what remains inside, so all
        // expectations start from the client size actually reached.
        GetClientRect(window, &client);
        const int w = client.right;
        const int h = client.bottom;
        const RECT button = ChildRect(window, cmdExit);
        // The button keeps 6 pixels from the right and lower edges. In a client area of 558 x 329
        // it starts at 446,298, and the report box reaches from 6,6 to 552,292.
        EXPECT_EQ(button.left, w - 6 - 106);
        EXPECT_EQ(button.top, h - 6 - 25);
        EXPECT_EQ(button.right - button.left, 106);
        const RECT lineRect = ChildRect(window, line);
        EXPECT_EQ(lineRect.left, -3);
        EXPECT_EQ(lineRect.right, w + 12);
        EXPECT_EQ(lineRect.bottom - lineRect.top, 1);
        const RECT box = ChildRect(window, txtOut);
        // The box needs a width and height of at least 0 after its margins: a client width of 12,
        // and a height of 43, which is the button's 31 plus 12.
        if (w - 12 >= 0 && button.top - 12 >= 0) {
            EXPECT_EQ(box.left, 6);
            EXPECT_EQ(box.top, 6);
            EXPECT_EQ(box.right, w - 6);
            EXPECT_EQ(box.bottom, button.top - 6);
        } else {
            // Too small to lay out: the box keeps its last place and size.
            EXPECT_TRUE(EqualRect(&box, &lastBox));
        }
        lastBox = box;
    }
}

TEST_F(MainWindow, OpenShowsTheReportOfAnExistingChoice) {
    const std::string jpeg = Sample("open.jpg");
    std::string offered;
    std::string title;
    std::string answer = jpeg;
    main.openDialog = [&](HWND owner, HINSTANCE, const std::string& filter, DWORD index,
                          const std::string& initialDir, const std::string& caption, DWORD flags) {
        EXPECT_EQ(owner, window);
        EXPECT_EQ(index, 1u);
        // On the first call nothing has been offered yet and the start folder is empty; later
        // calls must start in the folder of the picture opened before. The check relies on offered
        // being filled further down.
        EXPECT_EQ(initialDir, offered.empty() ? "" : folder);
        EXPECT_EQ(flags, 0u);
        offered = filter;
        title = caption;
        return answer;
    };
    Command(IDM_FILE_OPEN);
    using namespace std::string_literals;
    // Pairs of name and pattern, each ended by a zero, with one more zero at the end. The s suffix
    // keeps the text whole, as a plain literal would be cut at the first zero.
    EXPECT_EQ(offered, "Bilddateien\0*.jpg;*.jpeg;*.jpe;*.tif;*.tiff;*.dng;*.cr2;*.cr3;*.nef;*.arw;"
                       "*.orf;*.rw2;*.pef;*.srw;*.heic;*.heif;*.avif;*.png;*.webp\0"
                       "JPEG-Dateien (*.jpe;*.jpg;*.jpeg)\0*.jpe;*.jpg;*.jpeg\0"
                       "Alle Dateien (*.*)\0*.*\0\0"s);
    EXPECT_EQ(title, "Foto \xC3\xB6" "ffnen");
    const std::string report = RunReport(jpeg).text;
    EXPECT_EQ(Report(), report);

    // Cancelled: nothing; a missing file or a folder: a message, and the report stays.
    const struct {
        std::string answer;
        std::vector<std::string> messages;
    } others[] = {
        {"", {}},
        {folder + "missing.jpg", {"Die Datei " + folder + "missing.jpg wurde nicht gefunden."}},
        {folder, {folder + " ist ein Ordner, keine Datei."}},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.answer);
        messages.clear();
        answer = other.answer;
        Command(IDM_FILE_OPEN);
        EXPECT_EQ(Report(), report);
        EXPECT_EQ(messages, other.messages);
        EXPECT_EQ(apptest::WindowText(window), "open.jpg - Fotoskop");
    }
}

// The window a drop on `control` reaches: the shell hands it to the nearest window, from the
// control up, that accepts files.
HWND DropReceiver(HWND control) {
    // GetParent of the main window gives null, so the loop ends there when no window accepts
    // files, and the test's assertion on the receiver fails.
    while (control != nullptr && (GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) == 0)
        control = GetParent(control);
    return control;
}

TEST_F(MainWindow, DropsAnywhereOnTheWindowOpenByTheDropRules) {
    const std::string jpeg = Sample("drop.JPG");
    const std::string heif = Sample("phone.HEIC");
    const std::string text = folder + "notes.txt";
    fixture::WriteFile(text, "not a picture");
    const std::string video = folder + "clip.mp4";
    fixture::WriteFile(video, "not a picture");
    struct DropCase {
        const char* name;
        std::vector<std::string> files;
        std::string opened;  // empty: the drop does nothing
    };
    // A single file is opened whatever it is. Of several files just the first counts and must be a
    // photo: with notes first and a JPEG second nothing opens. The sample names end in .JPG and
    // .HEIC, so capital letters in the extension must be accepted.
    const DropCase cases[] = {
        {"one file of any kind", {text}, text},
        {"first of several is a JPEG", {jpeg, text}, jpeg},
        {"first of several is a phone's photo", {heif, jpeg}, heif},
        {"first of several is no photo", {text, jpeg}, ""},
        {"first of several is a video", {video, jpeg}, ""},
        {"no files", {}, ""},
    };
    for (const HWND part : {window, txtOut, cmdExit, GetDlgItem(window, IDC_MAIN_LINEMENU)}) {
        const HWND receiver = DropReceiver(part);
        ASSERT_TRUE(receiver == window || receiver == txtOut);
        for (const DropCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " on control " << GetDlgCtrlID(part));
            // Marks the box, so a report left from the case before cannot pass for this one's.
            SetWindowTextW(txtOut, L"before");
            SendMessageW(receiver, WM_DROPFILES, reinterpret_cast<WPARAM>(apptest::MakeDrop(c.files)), 0);
            EXPECT_EQ(Report(), c.opened.empty() ? "before" : RunReport(c.opened).text);
        }
    }
}

TEST_F(MainWindow, OpensAFileNamedOutsideTheCodePage) {
    const std::string jpeg = Sample("\xCE\xA9\xE5\x86\x99\xE7\x9C\x9F.jpg");  // Greek and CJK
    SendMessageW(txtOut, WM_DROPFILES, reinterpret_cast<WPARAM>(apptest::MakeDrop({jpeg})), 0);
    const std::string report = Report();
    EXPECT_NE(report.find(jpeg), std::string::npos);
    EXPECT_EQ(report, RunReport(jpeg).text);
    // Both sides of the comparison above come from RunReport and would also agree on a failure;
    // this shows that the file was really read.
    EXPECT_EQ(RunReport(jpeg).ending, ReportEnding::Complete);
}

TEST_F(MainWindow, CopyCommandsPutTheReportOnTheClipboard) {
    // The hint of the empty window is nothing to copy.
    for (const int command : {IDM_EDIT_COPY_ALL, IDM_EDIT_COPY}) {
        SCOPED_TRACE(command);
        // Older text must be gone afterwards: copying with nothing to copy empties the clipboard.
        // Everything is selected first, so the hint would be copied if it counted as a report.
        apptest::SetClipboardTo("older text");
        Command(IDM_EDIT_SELECT_ALL);
        Command(command);
        EXPECT_EQ(apptest::ClipboardText(), std::nullopt);
    }

    const std::string jpeg = Sample("copy.jpg");
    main.ShowPictureInfo(jpeg);
    const std::string report = RunReport(jpeg).text;

    Command(IDM_EDIT_COPY_ALL);
    EXPECT_EQ(apptest::ClipboardText(), report);

    // The end of a selection is exclusive: 2 to 9 are the seven characters that substr(2, 7)
    // gives.
    SendMessageW(txtOut, EM_SETSEL, 2, 9);
    Command(IDM_EDIT_COPY);
    EXPECT_EQ(apptest::ClipboardText(), report.substr(2, 7));

    apptest::SetClipboardTo("older text");
    SendMessageW(txtOut, EM_SETSEL, 5, 5);
    Command(IDM_EDIT_COPY);
    EXPECT_EQ(apptest::ClipboardText(), std::nullopt);
}

TEST_F(MainWindow, SelectAllSelectsTheWholeReport) {
    for (const std::string& text : {std::string(), std::string("Zeile 1\r\nZeile 2\r\n")}) {
        SCOPED_TRACE(text);
        SetWindowTextA(txtOut, text.c_str());
        SendMessageW(txtOut, EM_SETSEL, 0, 0);
        Command(IDM_EDIT_SELECT_ALL);
        // Starts at 99, so a message that is not answered cannot look like a selection. CR LF
        // counts as two characters, so the two lines end at 7 + 2 + 7 + 2 = 18.
        DWORD start = 99;
        DWORD end = 99;
        SendMessageW(txtOut, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, text.size());
    }
}

TEST_F(MainWindow, ShortcutWorksWhileTheReportBoxHasTheFocus) {
    main.ShowPictureInfo(Sample("shortcut.jpg"));
    apptest::SetClipboardTo("older text");
    SetFocus(txtOut);
    EXPECT_TRUE(apptest::PressShortcut(main, txtOut, 'K', VK_CONTROL));
    EXPECT_EQ(apptest::ClipboardText(), Report());
}

// The dark pixels of a control as the window shows it.
int InkOf(HWND window, HWND control) {
    const RECT rect = ChildRect(window, control);
    const HDC dc = GetDC(window);
    int dark = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            // Red below 100 counts as dark. For a point outside the visible area GetPixel gives
            // CLR_INVALID, whose red part is 255, so covered or off-screen parts lower the count.
            if (GetRValue(GetPixel(dc, x, y)) < 100) ++dark;
        }
    }
    ReleaseDC(window, dc);
    return dark;
}

// Handles what is in the queue, painting included, and returns once it is empty instead of waiting
// for more.
void RunWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// When the window grows, the exit button moves into the part just uncovered, which the window
// must not paint over.
TEST_F(MainWindow, ExitButtonIsWholeAfterTheWindowGrows) {
    ShowWindow(window, SW_SHOWNORMAL);
    RunWaitingMessages();
    const int ink = InkOf(window, cmdExit);
    // Without ink at the start, a button that was painted over would pass the last comparison as 0
    // = 0.
    ASSERT_GT(ink, 0);
    RECT outer{};
    GetWindowRect(window, &outer);
    // Grows from the first size in five steps, up to 150 pixels wider and 100 higher. Messages run
    // after each step, so that every move is painted.
    for (int step = 1; step <= 5; ++step) {
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + 30 * step,
                     outer.bottom - outer.top + 20 * step, SWP_NOMOVE | SWP_NOZORDER);
        RunWaitingMessages();
    }
    EXPECT_EQ(InkOf(window, cmdExit), ink);
}

TEST(MainWindowClosing, EveryWayOfClosingEndsTheProgram) {
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
    } ways[] = {
        {"close box", WM_CLOSE, 0},
        {"File, Exit", WM_COMMAND, IDM_FILE_EXIT},
        {"exit button", WM_COMMAND, MAKEWPARAM(IDC_MAIN_CMDEXIT, BN_CLICKED)},
    };
    apptest::UseFreshAppDir("main-closing");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A new object for each way, as closing destroys the window for good.
        FrmMain main;
        const HWND window = main.Create(GetModuleHandleW(nullptr));
        ASSERT_NE(window, nullptr);
        SendMessageW(window, way.message, way.wParam, 0);
        EXPECT_FALSE(IsWindow(window));
        // The object must drop its handle when the window goes, and the quit message is what ends
        // the program's message loop.
        EXPECT_EQ(main.Window(), nullptr);
        EXPECT_TRUE(apptest::TakeQuitMessage());
    }
}

}  // namespace

// Saving the report as a text file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "main_window_fixture.h"
#include "platform/platform.h"
#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"

namespace {

// Puts recorders in place of both dialogs. The save dialog notes its request and gives back answer
// as the chosen path, where an empty string stands for Cancel; the error box collects its texts
// and checks owner and title at each call.
class SaveReport : public apptest::MainWindowTest {
protected:
    std::string FolderName() const override { return "save-report"; }

    void SetUp() override {
        apptest::MainWindowTest::SetUp();
        // The lambda reads answer only when Save runs, so a test can set it at any time before the
        // command.
        main.saveDialog = [this](const SaveRequest& request) {
            requests.push_back(request);
            return answer;
        };
        main.errorBox = [this](HWND owner, const std::string& text, const std::string& title) {
            EXPECT_EQ(owner, window);
            EXPECT_EQ(title, "Bericht speichern");
            errors.push_back(text);
        };
    }
    std::string Bytes(const std::string& path) const {
        std::string bytes;
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
        return bytes;
    }
    // The names in the test's folder, sorted.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fixture::FsPath(folder))) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        // A directory iterator gives names in no fixed order, so they are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string answer;
    std::vector<SaveRequest> requests;
    std::vector<std::string> errors;
};

TEST_F(SaveReport, IsGreyedAndDoesNothingWhileNoFileIsShown) {
    EXPECT_TRUE(Greyed(IDM_FILE_SAVE));
    answer = folder + "report.txt";
    // The command is sent straight to the window, past the greyed item, so the handler itself has
    // to refuse. The answer is set so that a dialog opened by mistake would leave a file to find.
    Command(IDM_FILE_SAVE);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(std::filesystem::exists(fixture::FsPath(answer)));
}

TEST_F(SaveReport, WritesTheReportBoxInUtf8WithAByteOrderMarkAndCrLf) {
    const std::string photo = Photo("Urlaub.am Meer.jpg");
    main.OpenFile(photo);
    const std::string report = Report();
    ASSERT_NE(report.find("\r\n"), std::string::npos);
    // What the user typed into the report is saved too, its line ends as CR LF.
    const std::string edited = report + "Notiz \xC5\x81\xC3\xB3" "d\xC5\xBA\nEnde\rSchluss\r\n";
    // The added lines end in a lone LF, a lone CR and a CR LF. Each must be saved as one CR LF,
    // and the pairs already in the report must not be doubled.
    SetWindowTextW(txtOut, platform::Utf8ToWide(edited).c_str());
    answer = folder + "Bericht.txt";

    EXPECT_TRUE(apptest::PressShortcut(main, txtOut, 'S', VK_CONTROL));

    ASSERT_EQ(requests.size(), 1u);
    using namespace std::string_literals;
    EXPECT_EQ(requests[0].owner, window);
    EXPECT_EQ(requests[0].title, "Bericht speichern");
    // The s suffix keeps the nulls inside the literal; a plain literal would end at the first one
    // and compare only the first label.
    EXPECT_EQ(requests[0].filter, "Textdateien (*.txt)\0*.txt\0Alle Dateien (*.*)\0*.*\0\0"s);
    EXPECT_EQ(requests[0].folder, folder);
    // Only the last extension is replaced; the dot inside the name stays.
    EXPECT_EQ(requests[0].fileName, "Urlaub.am Meer.txt");
    EXPECT_EQ(requests[0].extension, "txt");
    EXPECT_EQ(Bytes(answer), "\xEF\xBB\xBF" + report +
                                 "Notiz \xC5\x81\xC3\xB3" "d\xC5\xBA\r\nEnde\r\nSchluss\r\n");
    EXPECT_TRUE(errors.empty());
    // No other file is left (the settings file holds the recent files).
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"Bericht.txt", "Urlaub.am Meer.jpg", "test_app.ini"}));

    // Saved again at the same place, the new text replaces the old file whole.
    SetWindowTextW(txtOut, L"kurz");
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(Bytes(answer), "\xEF\xBB\xBFkurz");
    // Cancelled: nothing changes.
    answer.clear();
    SetWindowTextW(txtOut, L"anders");
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(Bytes(folder + "Bericht.txt"), "\xEF\xBB\xBFkurz");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveReport, AFailedWriteTellsWhyAndLeavesNoPartOfTheFile) {
    main.OpenFile(Photo("photo.jpg"));
    const std::string locked = folder + "open elsewhere.txt";
    fixture::WriteFile(locked, "older report");
    std::filesystem::create_directory(fixture::FsPath(folder + "a folder"));
    // The file held open is expected to fail with ERROR_ACCESS_DENIED, the code of a refused
    // replacement; opening it for writing would give ERROR_SHARING_VIOLATION instead.
    const struct {
        const char* name;
        std::string path;
        unsigned long error;
    } cases[] = {
        {"a folder that is not there", folder + "missing\\report.txt", ERROR_PATH_NOT_FOUND},
        {"a file another program holds open", locked, ERROR_ACCESS_DENIED},
        {"the name of a folder", folder + "a folder", ERROR_ACCESS_DENIED},
    };
    // Another program's editor keeps the file open without letting anyone replace it.
    const HANDLE holder = CreateFileW(fixture::FsPath(locked).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Taken once the locked file and the folder are in place. Each failed save must leave exactly
    // these names, so a leftover temporary file would be noticed.
    const std::vector<std::string> before = FolderNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        answer = c.path;
        Command(IDM_FILE_SAVE);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "Der Bericht konnte nicht gespeichert werden.\r\n\r\n" + c.path +
                                 "\r\n" + platform::SystemErrorText(c.error));
        EXPECT_EQ(FolderNames(), before);
    }
    // Has to be closed before the file is read back: a share mode of 0 also shuts out a second
    // open from the same process.
    CloseHandle(holder);
    EXPECT_EQ(Bytes(locked), "older report");
}

// The failure box as the system shows it, closed from a timer while it waits.
std::wstring g_boxText;
// Globals carry the findings, since a timer procedure is not handed a pointer of the caller's.
bool g_boxHasErrorIcon = false;

BOOL CALLBACK ReadBoxControl(HWND control, LPARAM) {
    wchar_t text[1024] = {};
    GetWindowTextW(control, text, 1024);
    // Keeps the longest text of all controls, which is the message and not the caption of a
    // button.
    if (wcslen(text) > g_boxText.size()) g_boxText = text;
    const auto icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    // Loading a system icon gives a shared handle, so comparing handles is enough to recognise it.
    if (icon != nullptr && icon == LoadIconW(nullptr, IDI_ERROR)) g_boxHasErrorIcon = true;
    return TRUE;
}

// Command does not return while the box is open, so this runs from the box's own message loop.
// Until the box can be found it returns early and the timer tries again 20 ms later.
void CALLBACK CloseFailureBox(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = FindWindowW(L"#32770", L"Bericht speichern");
    if (box == nullptr) return;
    // Stopped first, so that the timer does not fire again for a box that is already being closed.
    KillTimer(nullptr, timer);
    EnumChildWindows(box, ReadBoxControl, 0);
    EndDialog(box, IDOK);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(SaveReport, TheFailureBoxShowsTheErrorIcon) {
    // Puts the real box back in place of the recorder from SetUp.
    main.errorBox = ShowErrorBox;
    main.OpenFile(Photo("photo.jpg"));
    answer = folder + "missing\\report.txt";
    g_boxText.clear();
    g_boxHasErrorIcon = false;
    // Without a window the system picks the timer's id, so the returned value is needed to stop
    // it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, CloseFailureBox);
    Command(IDM_FILE_SAVE);
    // Covers the case that no box appeared; if the callback has already stopped the timer, this
    // call merely fails.
    KillTimer(nullptr, timer);
    EXPECT_TRUE(g_boxHasErrorIcon);
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(g_boxText.rfind(L"Der Bericht konnte nicht gespeichert werden.", 0), 0u);
}

}  // namespace

// Helper of the end-to-end test: writes sample JPEGs, reads texts, the place and the picture
// pane of the running program's windows, and holds a file open as another program's editor
// would.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "app/app_ids.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"

namespace {

int WriteJpeg(const wchar_t* path, const wchar_t* model) {
    fixture::ExifBuilder builder(fixture::Order::LittleEndian);
    builder.Add(builder.First(), 0x010F, fixture::Ascii("Canon"));
    builder.Add(builder.First(), 0x0110, fixture::Ascii(platform::WideToUtf8(model)));
    const auto exif = builder.NewDirectory();
    builder.PointAt(builder.First(), 0x8769, exif);
    builder.Add(exif, 0x829A, fixture::Rational(1, 60));
    // A red thumbnail, which the picture pane shows.
    const auto thumbnail = builder.NewDirectory();
    builder.Chain(builder.First(), thumbnail);
    builder.AddThumbnail(thumbnail, fixture::JpegPicture(160, 120, [](int, int) {
                             return fixture::Rgb{220, 20, 20};
                         }));
    fixture::WriteFile(platform::WideToUtf8(path), builder.Jpeg());
    return 0;
}

void PrintUtf8(const std::wstring& text) {
    const std::string utf8 = platform::WideToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

std::wstring TextOf(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

HWND MainWindow() { return FindWindowW(L"FotoskopMain", nullptr); }

HWND MainWindowControl(int id) {
    const HWND window = MainWindow();
    return window == nullptr ? nullptr : GetDlgItem(window, id);
}

// "red" when the middle of the picture pane shows a red picture; fails while it does not, or
// while the pane is hidden.
int PrintPaneColor() {
    const HWND pane = MainWindowControl(IDC_MAIN_PICPREVIEW);
    if (pane == nullptr || !IsWindowVisible(pane)) return 2;
    // Read from the screen: another process's window painting is not in this one's DCs.
    RECT client{};
    GetClientRect(pane, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(pane, &middle);
    const HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, middle.x, middle.y);
    ReleaseDC(nullptr, screen);
    if (GetRValue(pixel) < 180 || GetGValue(pixel) > 70 || GetBValue(pixel) > 70) return 3;
    std::fputs("red", stdout);
    return 0;
}

// Succeeds when the main window has its picture pane hidden.
int PaneHidden() {
    const HWND pane = MainWindowControl(IDC_MAIN_PICPREVIEW);
    return pane != nullptr && !IsWindowVisible(pane) ? 0 : 2;
}

// The text of a control of the running program's main window, as UTF-8 bytes; fails while
// the window or the text is not there.
int PrintControlText(int id) {
    const HWND control = MainWindowControl(id);
    if (control == nullptr) return 2;
    const std::wstring text = TextOf(control);
    if (text.empty()) return 3;
    PrintUtf8(text);
    return 0;
}

int PrintTitle() {
    const HWND window = MainWindow();
    if (window == nullptr) return 2;
    PrintUtf8(TextOf(window));
    return 0;
}

// The main window's outer rectangle as "left top width height", and "maximized" after it when
// it is.
int PrintPlace() {
    const HWND window = MainWindow();
    RECT rect{};
    if (window == nullptr || !GetWindowRect(window, &rect)) return 2;
    std::printf("%ld %ld %ld %ld%s", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, IsZoomed(window) ? " maximized" : "");
    return 0;
}

BOOL CALLBACK PrintChildText(HWND control, LPARAM) {
    const std::wstring text = TextOf(control);
    if (!text.empty()) PrintUtf8(text + L"\n");
    return TRUE;
}

// The texts of the message box or dialog of that title, one a line.
int PrintDialogTexts(const wchar_t* title) {
    const HWND dialog = FindWindowW(L"#32770", title);
    if (dialog == nullptr) return 2;
    EnumChildWindows(dialog, PrintChildText, 0);
    return 0;
}

// Holds the file open without sharing it, as long as the marker file exists.
int HoldFile(const wchar_t* path, const wchar_t* marker) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    for (int i = 0; i < 1200 && GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES; ++i) Sleep(100);
    CloseHandle(file);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The texts go out byte for byte, CR LF as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"write-jpeg" && (argc == 3 || argc == 4))
        return WriteJpeg(argv[2], argc == 4 ? argv[3] : L"Canon PowerShot A80");
    if (command == L"report-text" && argc == 2) return PrintControlText(IDC_MAIN_TXTOUT);
    if (command == L"button-text" && argc == 2) return PrintControlText(IDC_MAIN_CMDEXIT);
    if (command == L"pane-color" && argc == 2) return PrintPaneColor();
    if (command == L"pane-hidden" && argc == 2) return PaneHidden();
    if (command == L"title" && argc == 2) return PrintTitle();
    if (command == L"place" && argc == 2) return PrintPlace();
    if (command == L"dialog-texts" && argc == 3) return PrintDialogTexts(argv[2]);
    if (command == L"hold" && argc == 4) return HoldFile(argv[2], argv[3]);
    std::fputs("usage: e2e_helper write-jpeg PATH [MODEL] | report-text | button-text | pane-color"
               " | pane-hidden | title | place | dialog-texts TITLE | hold PATH MARKER\n",
               stderr);
    return 1;
}

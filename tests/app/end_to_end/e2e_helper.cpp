// Helper of the end-to-end test: writes a sample JPEG, and reads the report, the exit
// button's caption and the picture pane back from the running program's window.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/app_ids.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"

namespace {

int WriteJpeg(const char* path) {
    fixture::ExifBuilder builder(fixture::Order::LittleEndian);
    builder.Add(builder.First(), 0x010F, fixture::Ascii("Canon"));
    builder.Add(builder.First(), 0x0110, fixture::Ascii("Canon PowerShot A80"));
    const auto exif = builder.NewDirectory();
    builder.PointAt(builder.First(), 0x8769, exif);
    builder.Add(exif, 0x829A, fixture::Rational(1, 60));
    // A red thumbnail, which the picture pane shows.
    const auto thumbnail = builder.NewDirectory();
    builder.Chain(builder.First(), thumbnail);
    builder.AddThumbnail(thumbnail, fixture::JpegPicture(160, 120, [](int, int) {
                             return fixture::Rgb{220, 20, 20};
                         }));
    fixture::WriteFile(path, builder.Jpeg());
    return 0;
}

HWND MainWindowControl(int id) {
    const HWND window = FindWindowW(L"FotoskopMain", L"Fotoskop");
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
    const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return 3;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    const std::string utf8 = platform::WideToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write-jpeg") == 0) return WriteJpeg(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "report-text") == 0)
        return PrintControlText(IDC_MAIN_TXTOUT);
    if (argc == 2 && std::strcmp(argv[1], "button-text") == 0)
        return PrintControlText(IDC_MAIN_CMDEXIT);
    if (argc == 2 && std::strcmp(argv[1], "pane-color") == 0) return PrintPaneColor();
    if (argc == 2 && std::strcmp(argv[1], "pane-hidden") == 0) return PaneHidden();
    std::fputs("usage: e2e_helper write-jpeg PATH | report-text | button-text | pane-color | "
               "pane-hidden\n", stderr);
    return 1;
}

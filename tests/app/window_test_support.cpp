#include "window_test_support.h"

#include <shlobj.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/settings/settings_file.h"
#include "app/windows/frm_main.h"
#include "common/app_paths.h"
#include "language/lang_table.h"
#include "language/language_file.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"

namespace apptest {

// AppDir must be set first, since IniPath is built from it.
std::string UseFreshAppDir(const std::string& name) {
    AppDir = fixture::TestFolder(name) + "\\";
    IniPath = AppDir + ExecutableBaseName() + ".ini";
    return AppDir;
}

std::string WriteLanguageFile(const std::string& name, const std::string& content) {
    // The result is ignored on purpose: the call fails when the folder already exists, which is
    // the normal case for a second language file.
    CreateDirectoryW(platform::Utf8ToWide(LanguageFolder()).c_str(), nullptr);
    const std::string path = LanguageFolder() + name;
    fixture::WriteFile(path, content);
    return path;
}

void ResetLanguage() {
    LangTable.clear();
    AppSettings = Settings{};
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    // WM_GETFONT answers null for a control that uses the system font; the structure then stays
    // zeroed.
    if (const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)))
        GetObjectW(handle, sizeof font, &font);
    return font;
}

// Every pixel is index 0 of a two-entry colour table, whose first entry is the wanted colour. The
// pixel data is LZW coded with a minimum code size of 2, which makes 4 the clear code, 5 the end
// code and three bits the starting width.
std::string SolidGif(int width, int height, COLORREF color) {
    // GIF numbers are 16 bits, low byte first: 300 is 0x012C and becomes 2C 01.
    auto word = [](int value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; };
    // The explicit length 3 keeps the two zero bytes, at which a plain literal would end.
    std::string gif = "GIF89a" + word(width) + word(height) + std::string("\x80\0\0", 3);
    gif += {static_cast<char>(GetRValue(color)), static_cast<char>(GetGValue(color)),
            static_cast<char>(GetBValue(color)), 0, 0, 0};
    gif += "," + word(0) + word(0) + word(width) + word(height) + std::string(1, '\0');
    // Codes of three bits; a clear code before every second pixel keeps them at three.
    std::string data;
    unsigned bits = 0;
    int count = 0;
    // Codes are packed from the lowest bit up. The first three, 4, 0 and 0, make nine bits: the
    // byte 0x04 goes out and one bit waits for the next code.
    auto put = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0) put(4);
        put(0);
    }
    put(5);
    if (count > 0) data += static_cast<char>(bits & 0xFF);
    gif += '\x02';
    // Image data comes in blocks of at most 255 bytes, each led by its length: 600 bytes become
    // 255, 255 and 90. A block of length zero ends the list.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        gif += static_cast<char>(block.size()) + block;
    }
    return gif + std::string(1, '\0') + ";";
}

std::vector<COLORREF> DrawnPixels(SIZE size, COLORREF background,
                                  const std::function<void(HDC)>& draw) {
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's context, because a new memory context holds a
    // monochrome bitmap and would yield one without colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT rect{0, 0, size.cx, size.cy};
    const HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    draw(dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) pixels.push_back(GetPixel(dc, x, y));
    // A bitmap cannot be deleted while it is selected, so the previous one goes back first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

// Sends the parent the request it would get while painting, so a control can be drawn at any size
// without being visible. The item state stays zero: neither selected, disabled nor focused.
void DrawOwnerDrawn(HWND control, SIZE size, HDC dc) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control;
    item.hDC = dc;
    item.rcItem = {0, 0, size.cx, size.cy};
    SendMessageW(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

// Also gives nothing when the clipboard cannot be opened. The data handle belongs to the
// clipboard, so the text is copied before closing and the handle is not freed.
std::optional<std::string> ClipboardText() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = platform::WideToUtf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardTo(const std::string& text) {
    const std::wstring wide = platform::Utf8ToWide(text);
    // One more character for the terminating zero, which CF_UNICODETEXT requires.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    // The system owns the memory once it has accepted it, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // The length asked for beforehand may be larger than the text, so the string is cut to the
    // count actually copied. This also drops the room for the terminator.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return platform::WideToUtf8(text);
}

// Writes a big-endian EXIF block with make and model in the first directory, and an exposure time
// of 1/250 s and an f-number of 28/10 = 2.8 in the EXIF directory it points to.
void WriteSampleJpeg(const std::string& path, const std::string& model) {
    fixture::ExifBuilder builder(fixture::Order::BigEndian);
    builder.Add(builder.First(), 0x010F, fixture::Ascii("Canon"));
    builder.Add(builder.First(), 0x0110, fixture::Ascii(model));
    const auto exif = builder.NewDirectory();
    builder.PointAt(builder.First(), 0x8769, exif);
    builder.Add(exif, 0x829A, fixture::Rational(1, 250));
    builder.Add(exif, 0x829D, fixture::Rational(28, 10));
    const std::wstring wide = platform::Utf8ToWide(path);
    const std::string bytes = builder.Jpeg();
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// One memory block holds the DROPFILES header and, right behind it, the names as wide text. Files
// "a" and "b" become a, 0, b, 0, 0. pFiles is the offset of the names from the block's start.
HDROP MakeDrop(const std::vector<std::string>& files) {
    std::wstring names;
    for (const std::string& file : files) names += platform::Utf8ToWide(file) + L'\0';
    // The list ends in an empty name; an empty list is that name alone.
    names += files.empty() ? std::wstring(2, L'\0') : std::wstring(1, L'\0');
    const std::size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(drop + 1, names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// PreTranslate is called directly and the message is not dispatched, so a key that is not taken
// has no further effect. The modifier is put into the thread's key state, where 0x80 means down,
// and is released again before returning.
bool PressShortcut(FrmMain& main, HWND target, WPARAM key, int modifier) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    if (modifier != 0) keys[modifier] = 0x80;
    SetKeyboardState(keys);
    // With Alt held, the system reports a key as a system key, with the context bit set.
    const bool alt = modifier == VK_MENU;
    MSG message{target, static_cast<UINT>(alt ? WM_SYSKEYDOWN : WM_KEYDOWN), key,
                static_cast<LPARAM>(alt ? 0x20000001u : 0x00000001u), 0, {}};
    const bool taken = main.PreTranslate(message);
    if (modifier != 0) keys[modifier] = 0;
    SetKeyboardState(keys);
    return taken;
}

bool TakeQuitMessage() {
    MSG message;
    // The filter leaves other waiting messages in the queue.
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

void PumpWaiting() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit request is put back for TakeQuitMessage or an outer loop to find. The
            // return is needed too, as going on would fetch the same request again without end.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to
        // 0x00000100 is 0x200, or 512 ms.
        if (GetTickCount() - start > 30000) return false;
        // The wait ends after 50 ms even without a message, so a condition that another thread
        // fulfils is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpWaiting();
    }
    return true;
}

std::string QuarteredJpeg(int width, int height, const std::array<fixture::Rgb, 4>& quarters) {
    return fixture::JpegPicture(width, height, [&](int x, int y) {
        // The lower half adds 2 and the right half adds 1. With an odd width of 5, columns 0 and 1
        // are left and 2 to 4 are right.
        return quarters[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
    });
}

std::string SolidJpeg(int width, int height, fixture::Rgb color) {
    return fixture::JpegPicture(width, height, [&](int, int) { return color; });
}

namespace {

// Degrees as three rationals: whole degrees, whole minutes, seconds in thousandths.
fixture::Value DegreesValue(double degrees) {
    // Rounding once, on the total, keeps the seconds below 60. 12.3456 degrees are 44444160
    // thousandths of a second: 12 degrees, 20 minutes and 44160/1000 seconds. The sign is dropped
    // here; PhotoFile writes it as a letter. 180 degrees give 648000000, which fits 32 bits.
    const auto thousandths = static_cast<std::uint32_t>(std::llround(std::fabs(degrees) * 3600000));
    return fixture::Rationals({{thousandths / 3600000, 1},
                               {thousandths / 60000 % 60, 1},
                               {thousandths % 60000, 1000}});
}

}  // namespace

// Optional parts are left out entirely rather than written empty. The position goes into a GPS
// directory that the first directory points to, the thumbnail into a second directory chained
// behind the first.
std::string PhotoFile(const Photo& photo) {
    fixture::ExifBuilder builder(fixture::Order::LittleEndian);
    builder.Add(builder.First(), 0x010F, fixture::Ascii("Canon"));
    if (photo.orientation != 0)
        builder.Add(builder.First(), 0x0112,
                    fixture::Short(static_cast<std::uint16_t>(photo.orientation)));
    if (photo.position) {
        const auto gps = builder.NewDirectory();
        builder.PointAt(builder.First(), 0x8825, gps);
        // Latitude comes first in the pair. Zero counts as north or east.
        const auto [latitude, longitude] = *photo.position;
        builder.Add(gps, 0x0001, fixture::Ascii(latitude < 0 ? "S" : "N"));
        builder.Add(gps, 0x0002, DegreesValue(latitude));
        builder.Add(gps, 0x0003, fixture::Ascii(longitude < 0 ? "W" : "E"));
        builder.Add(gps, 0x0004, DegreesValue(longitude));
    }
    if (!photo.thumbnail.empty()) {
        const auto thumbnail = builder.NewDirectory();
        builder.Chain(builder.First(), thumbnail);
        builder.AddThumbnail(thumbnail, photo.thumbnail);
    }
    return fixture::JpegWithExif(builder.Tiff(), photo.picture);
}

bool LooksLike(COLORREF pixel, fixture::Rgb color) {
    // The limit applies to each channel and is inclusive: for a red of 230, 190 still passes and
    // 189 does not.
    constexpr int kTolerance = 40;
    return std::abs(GetRValue(pixel) - color.r) <= kTolerance &&
           std::abs(GetGValue(pixel) - color.g) <= kTolerance &&
           std::abs(GetBValue(pixel) - color.b) <= kTolerance;
}

// x and y must stay below 1: with a width of 8, 0.75 gives column 6, while 1.0 would give 8,
// outside the row. The picture keeps red in bits 16 to 23, whereas a COLORREF has it lowest, so
// the channels are taken apart and reassembled.
COLORREF ColorAt(const PicturePixels& picture, double x, double y) {
    const auto column = static_cast<std::size_t>(x * picture.size.width);
    const auto row = static_cast<std::size_t>(y * picture.size.height);
    const std::uint32_t pixel = picture.pixels[row * picture.size.width + column];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace apptest

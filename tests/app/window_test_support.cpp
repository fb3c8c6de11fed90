#include "window_test_support.h"

#include <shlobj.h>

#include <cstring>

#include "app/settings_file.h"
#include "common/app_paths.h"
#include "language/lang_table.h"
#include "language/language_file.h"
#include "platform/win32/wide_text.h"
#include "support/exif_builder.h"

namespace apptest {

std::string UseFreshAppDir(const std::string& name) {
    AppDir = fixture::TestFolder(name) + "\\";
    IniPath = AppDir + ExecutableBaseName() + ".ini";
    return AppDir;
}

std::string WriteLanguageFile(const std::string& name, const std::string& content) {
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
    if (const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)))
        GetObjectW(handle, sizeof font, &font);
    return font;
}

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
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return platform::WideToUtf8(text);
}

void WriteSampleJpeg(const std::string& path) {
    fixture::ExifBuilder builder(fixture::Order::BigEndian);
    builder.Add(builder.First(), 0x010F, fixture::Ascii("Canon"));
    builder.Add(builder.First(), 0x0110, fixture::Ascii("Canon EOS 5D"));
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

bool TakeQuitMessage() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

}  // namespace apptest

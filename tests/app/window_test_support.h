// Helpers of the window tests.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/preview/picture_pixels.h"
#include "support/exif_builder.h"
class FrmMain;

namespace apptest {

// A fresh folder for one test, ending in a backslash; AppDir and IniPath point into it.
std::string UseFreshAppDir(const std::string& name);

// Writes a language file into the Language folder of AppDir; its full path.
std::string WriteLanguageFile(const std::string& name, const std::string& content);

// Back to the built-in texts and the default settings, so that no test sees another's language.
void ResetLanguage();

// The font a control draws with; all zero when it has none.
LOGFONTW FontOf(HWND control);

// A GIF picture of one colour.
std::string SolidGif(int width, int height, COLORREF color);

// The pixels `draw` paints on a bitmap of `size` filled with `background`, row by row.
std::vector<COLORREF> DrawnPixels(SIZE size, COLORREF background,
                                  const std::function<void(HDC)>& draw);

// Asks the parent of the owner-drawn `control` to draw it at `size` into `dc`.
void DrawOwnerDrawn(HWND control, SIZE size, HDC dc);

// The text on the clipboard; nothing when it holds no text.
std::optional<std::string> ClipboardText();
void SetClipboardTo(const std::string& text);

std::string WindowText(HWND window);

// A JPEG file with a few camera entries, written at `path`.
void WriteSampleJpeg(const std::string& path, const std::string& model = "Canon EOS 5D");

// A drop of these files as the shell hands it over; the receiver frees it.
HDROP MakeDrop(const std::vector<std::string>& files);

// A shortcut pressed on `target` with the modifier key held (VK_CONTROL, VK_MENU or 0),
// through the main window's keys as the message loop hands them over; true when the window
// took it as a shortcut.
bool PressShortcut(FrmMain& main, HWND target, WPARAM key, int modifier);

// Removes the quit request a closing main window leaves; true when there was one.
bool TakeQuitMessage();

// Runs the thread's messages until `done` is true or 30 s have passed; true when done.
bool PumpUntil(const std::function<bool()>& done);
// Runs the messages that are waiting.
void PumpWaiting();

// A JPEG picture of four quarters: top left, top right, bottom left, bottom right.
std::string QuarteredJpeg(int width, int height, const std::array<fixture::Rgb, 4>& quarters);
std::string SolidJpeg(int width, int height, fixture::Rgb color);

// A JPEG photo of `picture`; its EXIF block holds the orientation (none when 0), the
// thumbnail (none when empty) and the position (none when empty), south and west negative.
struct Photo {
    std::string picture;
    std::string thumbnail;
    int orientation = 0;
    std::optional<std::pair<double, double>> position{};
};
std::string PhotoFile(const Photo& photo);

// Whether a drawn pixel shows the colour, give or take what the JPEG coding changes.
bool LooksLike(COLORREF pixel, fixture::Rgb color);

// Colours of test pictures, far enough apart for LooksLike.
inline constexpr fixture::Rgb kRed{230, 30, 30};
inline constexpr fixture::Rgb kGreen{30, 200, 60};
inline constexpr fixture::Rgb kBlue{30, 60, 220};
inline constexpr fixture::Rgb kYellow{240, 220, 40};

// The colour of a decoded picture's pixel at a fraction of its width and height.
COLORREF ColorAt(const PicturePixels& picture, double x, double y);

}  // namespace apptest

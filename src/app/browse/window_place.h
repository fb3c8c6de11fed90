// The main window's place across sessions: stored at close when the user changed it, and
// taken again at the next start.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

struct WindowPlace {
    RECT normal;  // the outer rectangle of the normal (not maximized) window, screen pixels
    bool maximized;
};

bool operator==(const WindowPlace& a, const WindowPlace& b);

// The place stored in `iniPath` (section Window, keys Left, Top, Width, Height, Maximized)
// when all four numbers are there and sensible and the rectangle lies at least partly on a
// monitor of today; nothing otherwise.
std::optional<WindowPlace> StoredWindowPlace(const std::string& iniPath);

void StoreWindowPlace(const std::string& iniPath, const WindowPlace& place);

// Follows a window through the session.
class PlaceMemory {
public:
    // After a move or a resize: the rectangle, while the window is neither minimized nor
    // maximized; once the session has started, whether the place is another than at its start.
    void Track(HWND window);
    // Once the window is shown as the program placed it: what the user starts from.
    void StartSession(HWND window);
    // The place at the end of the session when the user moved, resized, maximized or restored
    // the window in it (also when it is back where it started); nothing when the user left it
    // alone or the session never started.
    std::optional<WindowPlace> Changed(HWND window) const;

private:
    WindowPlace Current(HWND window) const;

    RECT normal_{};
    std::optional<WindowPlace> start_;
    bool changed_ = false;
};

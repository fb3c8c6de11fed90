/*
 * Reads, writes and follows the main window's rectangle and maximized state. PlaceMemory expects
 * Track after a move or resize, the first time before StartSession, so that normal_ already holds
 * the normal rectangle when the start is recorded. From then on Track compares the place with that
 * start, and Changed hands out a place only after a difference was seen.
 */
#include "app/browse/window_place.h"

#include <charconv>

#include "app/settings/settings_file.h"
#include "common/text_helpers.h"

namespace {

constexpr char kSection[] = "Window";
// Window coordinates beyond these are no place the system can show.
constexpr int kLargest = 32767;

std::optional<int> StoredNumber(const std::string& iniPath, const char* key) {
    const std::string text = ReadIni(iniPath, kSection, key, "");
    int value = 0;
    // from_chars takes no leading blank or plus sign, and the end check refuses a rest: "12px"
    // gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // -kLargest - 1 is -32768, the lower end of the 16-bit range.
    if (value < -kLargest - 1 || value > kLargest) return std::nullopt;
    return value;
}

}  // namespace

bool operator==(const WindowPlace& a, const WindowPlace& b) {
    return EqualRect(&a.normal, &b.normal) && a.maximized == b.maximized;
}

std::optional<WindowPlace> StoredWindowPlace(const std::string& iniPath) {
    const auto left = StoredNumber(iniPath, "Left");
    const auto top = StoredNumber(iniPath, "Top");
    const auto width = StoredNumber(iniPath, "Width");
    const auto height = StoredNumber(iniPath, "Height");
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    // Both parts lie within 16 bits, so the sums cannot overflow an int.
    const RECT normal{*left, *top, *left + *width, *top + *height};
    if (MonitorFromRect(&normal, MONITOR_DEFAULTTONULL) == nullptr) return std::nullopt;
    return WindowPlace{normal, ReadIni(iniPath, kSection, "Maximized", "0") == "1"};
}

void StoreWindowPlace(const std::string& iniPath, const WindowPlace& place) {
    const RECT& r = place.normal;
    WriteIni(iniPath, kSection, "Left", DecimalText(r.left));
    WriteIni(iniPath, kSection, "Top", DecimalText(r.top));
    WriteIni(iniPath, kSection, "Width", DecimalText(r.right - r.left));
    WriteIni(iniPath, kSection, "Height", DecimalText(r.bottom - r.top));
    WriteIni(iniPath, kSection, "Maximized", place.maximized ? "1" : "0");
}

void PlaceMemory::Track(HWND window) {
    // A minimized or maximized window keeps the last normal rectangle, since its own is not the
    // one to restore.
    if (!IsIconic(window) && !IsZoomed(window)) GetWindowRect(window, &normal_);
    // The program places the window only before the session starts: a change after it is the
    // user's. Minimizing alone changes no place.
    if (start_ && Current(window) != *start_) changed_ = true;
}

void PlaceMemory::StartSession(HWND window) {
    start_ = Current(window);
    changed_ = false;
}

std::optional<WindowPlace> PlaceMemory::Changed(HWND window) const {
    if (!changed_) return std::nullopt;
    return Current(window);
}

WindowPlace PlaceMemory::Current(HWND window) const {
    bool maximized = IsZoomed(window) != FALSE;
    // A minimized window that was maximized before comes back maximized.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // For a minimized window IsZoomed says false, so the answer has to come from the placement
    // flags.
    if (IsIconic(window) && GetWindowPlacement(window, &placement))
        maximized = (placement.flags & WPF_RESTORETOMAXIMIZED) != 0;
    return {normal_, maximized};
}

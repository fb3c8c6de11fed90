// The message box that tells where a copy was saved, with the buttons "Öffnen" and "OK".
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Replaceable in the main window, so that saving a copy can be driven without a box that
// waits. True when the user chose to open the copy.
using CopySavedBox = std::function<bool(HWND owner, const std::string& text,
                                        const std::string& title, const std::string& openCaption)>;

bool ShowCopySavedBox(HWND owner, const std::string& text, const std::string& title,
                      const std::string& openCaption);

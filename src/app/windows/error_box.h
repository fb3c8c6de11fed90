// The message box that tells of a failure: the error icon and an OK button.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Replaceable in the windows, so that a failure can be driven without a box that waits.
using ErrorBox = std::function<void(HWND owner, const std::string& text, const std::string& title)>;

void ShowErrorBox(HWND owner, const std::string& text, const std::string& title);

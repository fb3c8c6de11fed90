// The text of a window or control, read and set across the wide functions.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::wstring WindowText(HWND window);

// Sets the window's text from UTF-8.
void SetWindowTextUtf8(HWND window, std::string_view text);

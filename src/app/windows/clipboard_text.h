// Text on the clipboard.
#pragma once

#include <windows.h>

#include <string>

// Empties the clipboard and puts `text` on it; an empty text leaves it empty. False when the
// clipboard cannot be opened or the text not placed.
bool PutClipboardText(HWND owner, const std::string& text);

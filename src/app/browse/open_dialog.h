// The system's open-file dialog.
#pragma once

#include <windows.h>

#include <string>

// Shows the dialog with the record of its oldest form (76 bytes). `filter` holds NUL-separated
// pairs ended by two NULs. The chosen path, or the empty text when the user cancels or the
// dialog fails.
std::string ShowOpenDialog(HWND owner, HINSTANCE instance, const std::string& filter,
                           DWORD filterIndex, const std::string& initialDir,
                           const std::string& title, DWORD flags);

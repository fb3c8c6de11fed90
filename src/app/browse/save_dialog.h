// The system's save dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

struct SaveRequest {
    HWND owner;
    std::string filter;     // NUL-separated pairs ended by two NULs
    std::string title;
    std::string folder;     // where the dialog starts
    std::string fileName;   // the name it proposes
    std::string extension;  // added to a typed name without one, without its dot
};

// Replaceable in the main window, so that saving can be driven without the dialog.
using SaveDialog = std::function<std::string(const SaveRequest& request)>;

// Shows the dialog, which asks before an existing file is replaced. The chosen path, or the
// empty text when the user cancels or the dialog fails.
std::string ShowSaveDialog(const SaveRequest& request);

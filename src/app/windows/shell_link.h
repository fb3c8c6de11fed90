// Addresses handed to the system shell: the about dialog's links and the map of a photo's
// position open the same way, with the same failure box.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/windows/error_box.h"

// Hands a link target to the shell; true when it opened.
using ShellOpen =
    std::function<bool(HWND owner, const std::string& target, const std::string& folder)>;

// The shell's "open" of `target` from `folder`, shown maximised.
bool OpenWithShell(HWND owner, const std::string& target, const std::string& folder);

// The language keys and German defaults of a failure box's text and title.
struct FailureBox {
    const char* textKey;
    const char* textDefault;
    const char* titleKey;
    const char* titleDefault;
};

// The failure box in the active language.
void ShowFailureBox(HWND owner, const FailureBox& box, const ErrorBox& errorBox);

// Opens a web address from the program's folder; the web failure box when the address is
// refused (see WebLinkTarget) or the shell cannot open it.
void OpenWebLink(HWND owner, std::string_view address, const ShellOpen& shellOpen,
                 const ErrorBox& errorBox);

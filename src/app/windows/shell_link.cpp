#include "app/windows/shell_link.h"

#include <shellapi.h>

#include <optional>

#include "app/windows/link_target.h"
#include "common/app_paths.h"
#include "language/lang_table.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr FailureBox kWebFailure{
    "Info|msgNoStdBrowserText", "Ihr Standard-Webbrowser konnte nicht ge\u00F6ffnet werden!",
    "Info|msgNoStdBrowserTitle", "Keinen Standard-Webbrowser gefunden"};

}  // namespace

bool OpenWithShell(HWND owner, const std::string& target, const std::string& folder) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", platform::Utf8ToWide(target).c_str(), nullptr,
                      platform::Utf8ToWide(folder).c_str(), SW_SHOWMAXIMIZED));
    return result > 32;
}

void ShowFailureBox(HWND owner, const FailureBox& box, const ErrorBox& errorBox) {
    errorBox(owner, GetLangText(box.textKey, box.textDefault),
             GetLangText(box.titleKey, box.titleDefault));
}

void OpenWebLink(HWND owner, std::string_view address, const ShellOpen& shellOpen,
                 const ErrorBox& errorBox) {
    const std::optional<std::string> target = WebLinkTarget(address);
    if (target && shellOpen(owner, *target, AppDir)) return;
    ShowFailureBox(owner, kWebFailure, errorBox);
}
